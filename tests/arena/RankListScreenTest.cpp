#include <gmock/gmock.h>

#include "arena/screens/PvpRankListLayer.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "framework/StringTunables.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

class RankListTitlesTest : public testing::TestWithParam<const char*> {};

// Each column's title stands clear of the next one in every language, however long its word ("Победы/поражения").
TEST_P(RankListTitlesTest, KeepEachTitleClearOfTheNext) {
    Session session;
    session.wait(1);
    StringTunables::reload(GetParam());
    auto* list = PvpRankListLayer::create(nullptr);
    ui::showOnScene(list);
    session.wait(1);

    std::vector<std::string> titles;
    for (const char* key : {"dialog_ranklist_rank", "dialog_ranklist_player", "dialog_ranklist_score",
                            "dialog_ranklist_winlose", "dialog_ranklist_combat_energy"})
        titles.push_back(StringTunables::getString(key));
    std::vector<Rect> boxes;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && std::ranges::count(titles, label->getString()) > 0) boxes.push_back(label->getWorldBoundingBox());
        for (const auto& child : node.getChildren()) collect(*child);
    };
    collect(*list);
    ASSERT_EQ(boxes.size(), titles.size());
    std::ranges::sort(boxes, {}, [](const Rect& box) { return box.minX(); });
    for (std::size_t at = 1; at < boxes.size(); ++at) {
        EXPECT_LT(boxes[at - 1].maxX(), boxes[at].minX()) << "titles " << at << " and " << at + 1 << " from the left";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RankListTitlesTest, testing::Values("us", "de", "cn", "cht", "ru", "pt", "sp"));

} // namespace
