#include <gmock/gmock.h>

#include "arena/screens/PvpRankListLayer.h"
#include "support/InEveryLanguage.h"

using namespace engine;

namespace {

using RankListTitlesTest = ScreenInEveryLanguage;

// Each column's title stands clear of the next one in every language, however long its word ("Победы/поражения").
TEST_P(RankListTitlesTest, KeepEachTitleClearOfTheNext) {
    const auto* list = show([] { return PvpRankListLayer::create(nullptr); });

    std::vector<std::string> titles;
    for (const char* key : {"dialog_ranklist_rank", "dialog_ranklist_player", "dialog_ranklist_score",
                            "dialog_ranklist_winlose", "dialog_ranklist_combat_energy"})
        titles.push_back(StringTunables::getString(key));
    std::vector<Rect> boxes;
    forEachNode(*list, [&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && std::ranges::count(titles, label->getString()) > 0) boxes.push_back(label->getWorldBoundingBox());
    });
    ASSERT_EQ(boxes.size(), titles.size());
    std::ranges::sort(boxes, {}, [](const Rect& box) { return box.minX(); });
    for (std::size_t at = 1; at < boxes.size(); ++at) {
        EXPECT_LT(boxes[at - 1].maxX(), boxes[at].minX()) << "titles " << at << " and " << at + 1 << " from the left";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RankListTitlesTest, kEveryLanguage);

} // namespace
