/*
 * Checks the player's ranking id and the best records of the endless mode. The id stays empty
 * until a nickname or a social login allows one.
 */
#include "app/BuildConfig.h"
#include "app/bridges/LogIn.h"
#include "arena/RankListAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "support/ProgressTest.h"

using namespace corvane;

namespace {

using RankListAdapterTest = ProgressTest;

TEST_F(RankListAdapterTest, TheIdWaitsForANicknameAndThenNeverChanges) {
    EXPECT_EQ(RankListAdapter::getUniqueUserId(), "");
    KslPrefs::setEndlessPlayerName("Wren");
    const std::string id = RankListAdapter::getUniqueUserId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    KslPrefs::setEndlessPlayerName("Heron");
    EXPECT_EQ(RankListAdapter::getUniqueUserId(), id);
}

TEST_F(RankListAdapterTest, ASocialLoginGivesTheSameIdAfterAReinstall) {
    BuildConfig::getInstance()->setValue("TencentChannel", "true");
    LogIn::openId = "open-7";
    const std::string id = RankListAdapter::getUniqueUserId();
    // Clearing the stored id acts out the reinstall, so an equal id must come from the login
    // again.
    CVUserDefault::setStringForKey("rank_user_id", "");
    EXPECT_EQ(RankListAdapter::getUniqueUserId(), id);
    EXPECT_NE(id, "");
}

TEST_F(RankListAdapterTest, OnlyPositiveFiguresAreStored) {
    RankListAdapter::setEndlessBestRecord(3, 40, 2000, 7);
    // Each figure is judged alone: 0 and -1 leave 40 and 7 in place, while 1500 replaces 2000
    // although it is lower.
    RankListAdapter::setEndlessBestRecord(3, 0, 1500, -1);
    EXPECT_THAT(RankListAdapter::getEndlessBestRecord(3), testing::FieldsAre(40, 1500, 7));
    EXPECT_THAT(RankListAdapter::getEndlessBestRecord(4), testing::FieldsAre(0, 0, 0));
}

} // namespace
