/*
 * Opens both ranking lists in each supported language and checks that their column headings keep
 * clear of one another.
 */
#include "modes/screens/RankListLayers.h"
#include "support/InEveryLanguage.h"

namespace {

using RankListHeadingsTest = ScreenInEveryLanguage;

// "Posição" and "Jogador" stood so close that they read as one.
TEST_P(RankListHeadingsTest, EachHeadingStandsClearOfTheNext) {
    // The owner is null, so the list must open without one. The two lists differ in the third
    // heading: wave here, level in the other.
    const auto* endless = show([] { return EndlessRankListLayer::create(nullptr, 1); });
    expectApart(*endless,
                {"dialog_ranklist_rank", "dialog_ranklist_player", "dialog_ranklist_wave", "dialog_ranklist_score"}, 6);
    const auto* expedition = show([] { return TaskRankListLayer::create(nullptr); });
    expectApart(*expedition,
                {"dialog_ranklist_rank", "dialog_ranklist_player", "dialog_ranklist_level", "dialog_ranklist_score"},
                6);
}

INSTANTIATE_TEST_SUITE_P(Languages, RankListHeadingsTest, kEveryLanguage);

} // namespace
