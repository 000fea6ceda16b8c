/*
 * Checks when the map's offers appear and end by moving a clock that the test controls, and how
 * weighted picks treat a weight of zero. Each test sets the date or the stored start of an offer
 * first and then asks MapMenuController about it.
 */
#include <set>

#include "app/BuildConfig.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "support/ProgressTest.h"
#include "ui/MapMenuController.h"
#include "ui/UIRandomUtil.h"

using namespace corvane;

namespace {

using PromotionTest = ProgressTest;

TEST_F(PromotionTest, TheBigGiftSaleRunsFromMondayToFriday) {
    setClock(2025, 6, 2, 0);
    // Monday at midnight leaves five whole days: 5 * 86400 = 432000 seconds.
    EXPECT_EQ(MapMenuController::bigGiftTimeLimit(), 432000);
    setClock(2025, 6, 6, 23, 59, 59);
    EXPECT_EQ(MapMenuController::bigGiftTimeLimit(), 1);
    setClock(2025, 6, 8);
    EXPECT_EQ(MapMenuController::bigGiftTimeLimit(), -1);
    setClock(2025, 6, 3);
    wait(3601);
    EXPECT_EQ(MapMenuController::bigGiftTimeLimit(), -1);
}

TEST_F(PromotionTest, TheBigGiftComesBackOnceInEveryNewWeek) {
    // The dates lie around turns of the year, where week numbers fall: week 52 is followed here by
    // week 2, so a new week cannot be told by a larger number.
    for (const auto& [year, month, day] : {std::tuple(2025, 12, 24), {2026, 1, 9}, {2027, 1, 2}}) {
        setClock(year, month, day);
        EXPECT_TRUE(MapMenuController::bigGiftCanBuy()) << year;
        KslPrefs::setBigGiftHasBuy(true);
        EXPECT_FALSE(MapMenuController::bigGiftCanBuy()) << year;
    }
}

TEST_F(PromotionTest, NewPackOffersExpire) {
    BuildConfig::getInstance()->setChannelId(BuildConfig::kGooglePlayChannel);
    setTunable("gp_mysterious_hero_award", "BombMan");
    setTunable("newer_gift_unlock_level", "0"); // a game played before may have left its own
    KslPrefs::setInstallTime(now());
    CVUserDefault::setEncryptInt64ForKey("mysterious_init_time_BombMan", now());
    EXPECT_TRUE(MapMenuController::isNewerGiftShow());

    // One second before the mysterious offer ends, so the single second waited below carries it
    // over the edge.
    setClock(2025, 6, 7, 11, 59, 59);
    EXPECT_FALSE(MapMenuController::isNewerGiftShow());
    EXPECT_EQ(MapMenuController::mysteriousRemainTime(), 1);
    EXPECT_TRUE(MapMenuController::isMysteriousGiftShow());
    wait(1);
    EXPECT_FALSE(MapMenuController::isMysteriousGiftShow());
}

TEST_F(PromotionTest, NoDialogOpensWithoutAStoreFile) { EXPECT_EQ(MapMenuController::showRandomDialog(), ""); }

TEST_F(PromotionTest, AZeroWeightIsNeverPicked) {
    EXPECT_EQ(UIRandomUtil::getRandomIndex({0, 0}), -1);
    std::set<int> picked;
    // Indices 1 and 3 weigh the same, so a hundred draws practically never miss either.
    for (int draw = 0; draw < 100; ++draw) picked.insert(UIRandomUtil::getRandomIndex({0, 5, 0, 5}));
    EXPECT_THAT(picked, testing::ElementsAre(1, 3));
}

} // namespace
