#include <gmock/gmock.h>

#include "arena/screens/PvpRankListLayer.h"
#include "support/InEveryLanguage.h"

using namespace engine;

namespace {

using RankListTitlesTest = ScreenInEveryLanguage;

// Each column's title stands clear of the next one in every language, however long its word ("Победы/поражения").
TEST_P(RankListTitlesTest, KeepEachTitleClearOfTheNext) {
    const auto* list = show([] { return PvpRankListLayer::create(nullptr); });

    expectApart(*list,
                {"dialog_ranklist_rank", "dialog_ranklist_player", "dialog_ranklist_score", "dialog_ranklist_winlose",
                 "dialog_ranklist_combat_energy"},
                6);
}

INSTANTIATE_TEST_SUITE_P(Languages, RankListTitlesTest, kEveryLanguage);

} // namespace
