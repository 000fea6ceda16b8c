/*
 * Runs the two ranking managers against a test server and checks what they keep, when they ask
 * again and what they write to the log. A submit or fetch only starts a request; settle() lets the
 * answers come in, so results are read after it. A fetch returns true when the answer at hand is
 * still good and false when it has to ask. The tests also cover scores submitted offline, replies
 * that can't be read, and the local records that stand in for them.
 */
#include "app/PlayerIdentity.h"
#include "arena/RankListAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/Notifications.h"
#include "modes/EndlessRankMgr.h"
#include "modes/ExpeditionRankMgr.h"
#include "support/OnlineTest.h"

using namespace testing;

namespace {

class LeaderboardTest : public OnlineTest {
protected:
    /// As at the start of the game: what an earlier test fetched is not at hand.
    template <class Manager>
    static Manager& fresh() {
        // Destroying the instance invalidates references to it, so the two members below must be
        // bound after this and no test may call it again while using them.
        Manager::destroyInstance();
        return *Manager::getInstance();
    }

    EndlessRankMgr& endless_ = fresh<EndlessRankMgr>();
    ExpeditionRankMgr& expedition_ = fresh<ExpeditionRankMgr>();
};

TEST_F(LeaderboardTest, PlayersSeeEachOthersRunsAndTheirOwnClimb) {
    // Bob reaches the server first with wave 300, so the player's 200 puts him second.
    server_.caller().post("/endless/submit", "level=2&wave=300&score=1&name=Bob&did=bob");
    endless_.submitMyScore(2, 200, 900, kNickname, true);
    settle();
    endless_.fetchMyRanking();
    endless_.fetchLevelRanking(2, 1, 50);
    settle();
    EXPECT_EQ(endless_.getRankListByLevelIndex(2).at(0).name, "Bob");
    EXPECT_EQ(endless_.getMyRankByLevelIndex(2).name, kNickname);
    // Matching the old record isn't a new one. One wave more is, even with a score of 0, so the
    // wave is compared before the score.
    EXPECT_FALSE(endless_.isNewRecord(2, 200, 900));
    EXPECT_TRUE(endless_.isNewRecord(2, 201, 0));

    endless_.submitMyScore(2, 301, 5, kNickname, true);
    settle();
    // Hardly any time has passed, yet the new submission makes the manager ask again.
    EXPECT_FALSE(endless_.fetchMyRanking());
    settle();
    // Wave 301 passes Bob's 300 despite the lower score: from place 2 to place 1 is a delta of 1,
    // so a climb is positive.
    EXPECT_EQ(endless_.getRankDelta(2), 1);
}

TEST_F(LeaderboardTest, AListIsGoodForTenMinutes) {
    listenTo({Notify::kExpeditionRankListFetched});
    EXPECT_FALSE(expedition_.fetchRankList(1, 50));
    settle();
    EXPECT_THAT(heard_, SizeIs(1));
    EXPECT_EQ(expedition_.getMyRank().name, kNickname);
    session_.skip(9 * 60);
    EXPECT_TRUE(expedition_.fetchRankList(1, 50));
    // Nine minutes plus one make ten, and at ten the list already counts as old.
    session_.skip(60);
    EXPECT_FALSE(expedition_.fetchRankList(1, 50));
}

TEST_F(LeaderboardTest, AScoreIsKeptLocallyAndSentOnceMore) {
    goOffline();
    // Both scores are submitted offline and differ in the last argument: the counts checked below
    // are 0 for false and 1 for true.
    expedition_.submitMyScore(3, 800, kNickname, false);
    expedition_.submitMyScore(4, 900, kNickname, true);
    goOnline();
    settle();
    EXPECT_EQ(RankListAdapter::getExpeditionBestRecord(3), 800);
    expedition_.fetchMyRanking();
    settle();
    EXPECT_EQ(expedition_.getMyRankInfoByLevelIndex(3).count, 0);
    EXPECT_EQ(expedition_.getMyRankInfoByLevelIndex(4).count, 1);
    EXPECT_GT(RankListAdapter::getExpeditionBestRank(), 0);
}

// A screen waiting for a list is told of every answer, but one of the wrong kind leaves the rows and is not kept.
TEST_F(LeaderboardTest, AReplyOfTheWrongKindEndsTheWaitAndChangesNothing) {
    listenTo({Notify::kEndlessRankListFetched, Notify::kExpeditionRankListFetched});
    for (const char* garbage : {"", "<html>", "{}", "7"}) {
        answerWith(garbage);
        // These must return false in each of the four rounds; had an unreadable answer been kept
        // as fresh, the second round would return true.
        EXPECT_FALSE(endless_.fetchLevelRanking(1, 1, 50));
        EXPECT_FALSE(endless_.fetchMyRanking());
        EXPECT_FALSE(expedition_.fetchRankList(1, 50));
        settle();
    }
    EXPECT_THAT(heard_, SizeIs(6));
    EXPECT_THAT(heard_, Each(AnyOf(Notify::kEndlessRankListFetched, Notify::kExpeditionRankListFetched)));
    EXPECT_THAT(endless_.getRankListByLevelIndex(1), IsEmpty());
    EXPECT_THAT(endless_.getMyLevelRankingVector(), SizeIs(15));
}

// The expedition's standing stays as the local records have it, and a later visit within ten minutes of the last
// answer that could be read takes it from there.
TEST_F(LeaderboardTest, AStandingOfTheWrongKindSettlesFromTheLocalRecords) {
    // This readable answer starts the ten minutes that the end of the test measures.
    expedition_.fetchMyRanking();
    settle();
    // Written straight to local storage and never submitted, so the 800 found for level 3 at the
    // end can only come from there.
    RankListAdapter::setExpeditionBestRank(12);
    RankListAdapter::setExpeditionBestRecord(3, 800);
    expedition_.fetchRankList(1, 50);
    settle();
    expedition_.submitMyScore(5, 900, kNickname, false);
    settle();
    answerWith("<html>");
    EXPECT_FALSE(expedition_.fetchMyRanking()) << "a new rank asks for the standing again";
    settle();
    EXPECT_EQ(expedition_.getMyRankInfoByLevelIndex(3).score, 800);
    EXPECT_EQ(expedition_.getMyRankInfoByLevelIndex(5).score, 900);
    EXPECT_TRUE(expedition_.fetchMyRanking());
    session_.skip(10 * 60);
    EXPECT_FALSE(expedition_.fetchMyRanking()) << "it is no fresher than the last answer";
}

TEST_F(LeaderboardTest, TheLogNeverShowsTheUserId) {
    const std::string did = PlayerIdentity::getUniqueUserId();
    // Makes sure that the last four characters, which the log may show, are only part of the id.
    ASSERT_GT(did.size(), 8);
    const auto lines = logOf([this] {
        endless_.submitMyScore(2, 200, 900, kNickname, true);
        expedition_.submitMyScore(3, 700, kNickname, true);
        // Settles inside the recorded block, so that lines logged when the answers arrive are
        // searched too.
        settle();
        endless_.fetchMyRanking();
        endless_.fetchLevelRanking(2, 1, 50);
        expedition_.fetchMyRanking();
        expedition_.fetchRankList(1, 50);
    });
    // Requires a line from each of these requests, since the check that no line holds the id would
    // also pass on an empty log.
    for (const char* request : {"EndlessRankMgr::submitMyScore, url", "EndlessRankMgr::fetchMyRanking, url",
                                "EndlessRankMgr::fetchLevelRanking, url", "ExpeditionRankMgr::fetchMyRanking, ret"})
        EXPECT_THAT(lines, Contains(HasSubstr(request)));
    EXPECT_THAT(lines, Contains(HasSubstr(did.substr(did.size() - 4))));
    EXPECT_THAT(lines, Each(Not(HasSubstr(did))));
}

TEST_F(LeaderboardTest, LoggingARequestMakesNoUserId) {
    // A player with a nickname but no id yet, who looks at a list that needs none.
    corvane::CVUserDefault::setEncryptStringForKey("rank_user_id", "");
    // Confirms the id is missing beforehand, so the same check at the end shows that the fetch
    // created none.
    ASSERT_EQ(PlayerIdentity::getStoredUserId(), "");
    expedition_.fetchRankList(1, 50);
    settle();
    EXPECT_EQ(PlayerIdentity::getStoredUserId(), "");
}

} // namespace
