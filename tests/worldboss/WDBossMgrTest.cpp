#include "worldboss/WDBossMgr.h"

#include <unistd.h>

#include <mutex>

#include "app/PlayerIdentity.h"
#include "app/StatManager.h"
#include "drive/Inspector.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/StringUtil.h"
#include "server/WorldBoss.h"
#include "support/BossBattle.h"
#include "support/OnlineTest.h"
#include "support/SmallDisk.h"
#include "tasks/MessageCenter.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WorldBossModeMgr.h"

using namespace testing;

namespace {

class WDBossMgrTest : public OnlineTest {
protected:
    static bool isShown(const std::string& text) {
        return std::ranges::any_of(inspect::texts(), [&text](const auto& item) { return item.name == text; });
    }

    void settleWar() {
        war_.fetchRankInfo();
        settle();
        mode_.onBattleFinished();
        mode_.saveRankAward();
    }

    /// What the server has counted of this player's damage.
    int countedDamage() {
        return server_.caller()
            .get("/worldboss/ranks?count=1&did=" + strutil::UrlEncode(PlayerIdentity::getUniqueUserId()))
            .json()
            .getInt("mydamage");
    }

    /// The text of the label drawn after the one that reads `heading`.
    static std::string valueAfter(const std::string& heading) {
        const auto texts = inspect::texts();
        const auto found = std::ranges::find(texts, heading, &inspect::Item::name);
        return found == texts.end() || found + 1 == texts.end() ? "" : (found + 1)->name;
    }

    int openWar() { return server_.caller().get("/worldboss/match").json().getInt("war_id"); }

    /// Kept reports of the war that is open, as a game starting on this save finds them: one, "stuck", of 1,000 damage
    /// to the body, and `others` of 100, 200 and so on to the first leg. Their ids begin with `prefix`.
    void keepReports(int others, const std::string& prefix = "") {
        const int war = openWar();
        std::string kept = corvane::format(R"([{"id":"%sstuck","war_id":%d,"damage":[1000,0,0,0,0]})", prefix, war);
        for (int report = 1; report <= others; ++report)
            kept += corvane::format(R"(,{"id":"%skept-%d","war_id":%d,"damage":[0,%d,0,0,0]})", prefix, report, war,
                                    100 * report);
        corvane::CVUserDefault::setStringForKey("wdboss_unsent_damage", kept + "]");
        WDBossMgr::destroyInstance();
    }

    WDBossMgr& war_ = *WDBossMgr::getInstance();
    WorldBossModeMgr& mode_ = *WorldBossModeMgr::getInstance();
};

/// A battle against the boss of a war on the real server, with the boss alone on the field and idle.
class BossSyncTest : public WDBossMgrTest {
protected:
    void SetUp() override {
        openBossLobby(session_);
        startBossFight(session_);
        session_.wait(1);
    }

    static WDBoss& boss() { return *WDBoss::find(WDBossMgr::getInstance()->getWDBossId()); }
};

/// A battle as above, on a server whose database lies on a disk that a test can fill.
class BossOnASmallDiskTest : public BossSyncTest {
protected:
    ~BossOnASmallDiskTest() override { goOnline(); }

    void SetUp() override {
        if (!disk_.isMounted()) GTEST_SKIP() << disk_.getProblem();
        useServer(fenced_.url());
        BossSyncTest::SetUp();
    }

    int countedThere() {
        return fenced_.caller()
            .get("/worldboss/ranks?count=1&did=" + strutil::UrlEncode(PlayerIdentity::getUniqueUserId()))
            .json()
            .getInt("mydamage");
    }
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("fenbrook-small-disk-" + std::to_string(getpid()));
    SmallDisk disk_{folder_, 1024 * 1024};
    TestServer fenced_{engine::platform::wallClockSeconds, folder_};
};

TEST(BossDamageLedger, HandsEachPointOfDamageOverOnce) {
    BossDamageLedger ledger;
    ledger.setBaseline({100, 50, 50, 50, 50});
    ledger.measure({90, 50, 50, 50, 50});
    const WDBossParts lost = ledger.take();
    ledger.measure({85, 49, 50, 50, 60});
    EXPECT_THAT(lost, ElementsAre(10, 0, 0, 0, 0));
    EXPECT_THAT(ledger.take(), ElementsAre(5, 1, 0, 0, 0)) << "what is in flight is not sent again";
}

TEST_F(WDBossMgrTest, ABattleStartsFromWhatOthersHaveLeft) {
    server_.caller().strike("bob", {0, 0, 60'000, 0, 0});
    war_.fetchMatchInfo();
    war_.syncStatus(true);
    settle();
    EXPECT_EQ(war_.getMatchInfo().status, WarStatus::kOpen);
    EXPECT_EQ(war_.getMatchInfo().hp.value()[2], server::WorldBoss::kFullHealth[2]);
    EXPECT_EQ(war_.getHpsLeftBefore()[2], server::WorldBoss::kFullHealth[2] - 60'000);
}

TEST_F(WDBossMgrTest, AMisshapenReplyFailsAndChangesNothing) {
    listenTo({Notify::kWDBossStatus, Notify::kWDBossStatusFail});
    const std::pair<const char*, bool> replies[] = {
        {R"({"status":1})", false},
        {R"({"status":1,"hpLeft":[5,4,3,2,1]})", true},
        {R"({"status":1,"dead":1,"hpLeft":"none"})", false},
        {R"({"status":1,"dead":true})", false},
        {R"({"dead":true,"hpLeft":[1,2]})", false},
        {R"({"dead":true,"hpLeft":[1,2,3,4,"5"]})", false},
        {"[]", false},
        {"", false},
    };
    for (const auto& [reply, succeeds] : replies) {
        answerWith(reply);
        war_.syncStatus(true);
        settle();
        EXPECT_THAT(std::exchange(heard_, {}),
                    ElementsAre(succeeds ? Notify::kWDBossStatus : Notify::kWDBossStatusFail))
            << reply;
    }
    EXPECT_FALSE(war_.getStatus().dead);
    EXPECT_THAT(war_.getHpsLeftBefore(), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(WDBossMgrTest, OnlyTheLatestRequestsReplyIsApplied) {
    listenTo({Notify::kWDBossStatus, Notify::kWDBossStatusFail});
    std::vector<WDBossParts> applied;
    const engine::Subscription onApplied =
        engine::subscribe(Notify::kWDBossStatus, [&] { applied.push_back(war_.getHpsLeftBefore()); });
    answerWith(R"({"status":1,"hpLeft":[9,9,9,9,9]})");
    war_.syncStatus(true);
    answerWith(R"({"status":1,"hpLeft":[5,4,3,2,1]})");
    war_.syncStatus(true);
    settle();
    EXPECT_THAT(heard_, ElementsAre(Notify::kWDBossStatusFail, Notify::kWDBossStatus));
    ASSERT_EQ(applied.size(), 1);
    EXPECT_THAT(applied[0], ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(war_.getHpsLeftBefore(), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(WDBossMgrTest, TheLogNeverShowsTheUserId) {
    const std::string did = PlayerIdentity::getUniqueUserId();
    ASSERT_GT(did.size(), 8);
    server_.caller().strike(did, {0, 1'000, 0, 0, 0});
    const auto lines = logOf([this] {
        war_.syncStatus(true);
        war_.fetchRankInfo();
    });
    EXPECT_THAT(lines, Contains(HasSubstr("WDBossMgr::syncStatus did = ****")));
    EXPECT_THAT(lines, Contains(HasSubstr("WDBossMgr::fetchRankInfo, url = ")));
    EXPECT_THAT(lines, Contains(HasSubstr(did.substr(did.size() - 4))));
    EXPECT_THAT(lines, Each(Not(HasSubstr(did))));
}

TEST_F(WDBossMgrTest, ALateReplyDoesNotDecideTheNextBattle) {
    answerWith(R"({"status":0,"dead":true,"hpLeft":[0,0,0,0,0]})");
    war_.matchBegin();
    war_.syncStatus(false);
    war_.matchEnd();
    war_.matchBegin();
    settle();
    EXPECT_FALSE(war_.isWin());
    session_.wait(10.5f);
    EXPECT_TRUE(war_.isWin()) << "the battle's own periodic sync does";
    war_.matchEnd();
}

// A fight goes on from the damage the server has counted for the player, but only in the war that ranking belongs to.
TEST_F(WDBossMgrTest, AFightStartsFromTheRankedDamageOfItsOwnWarOnly) {
    server_.caller().strike(PlayerIdentity::getUniqueUserId(), {6364, 0, 0, 0, 0});
    war_.fetchMatchInfo();
    settle();
    war_.fetchRankInfo();
    settle();
    ASSERT_EQ(war_.getRankInfo().myDamage, 6364);
    war_.matchBegin();
    EXPECT_FLOAT_EQ(war_.getTotalDamage(), 6364) << "within one war";
    war_.matchEnd();

    const int next = openWar() + 1;
    answerWith(corvane::format(R"({"status":1,"war_id":%d,"hp":[9,9,9,9,9]})", next));
    war_.fetchMatchInfo();
    settle();
    ASSERT_EQ(war_.getMatchInfo().war_id, next);
    war_.matchBegin();
    EXPECT_FLOAT_EQ(war_.getTotalDamage(), 0) << "the ranking of the war before is not this war's";
    war_.matchEnd();
}

TEST_F(WDBossMgrTest, AWarIsPaidOnceAcrossRestarts) {
    const auto& inbox = MessageCenter::getInstance()->getAwards();
    const std::size_t before = inbox.size();
    const long score = mode_.getTotalScore();
    server_.caller().strike(PlayerIdentity::getUniqueUserId(), {1'000'000, 200'000, 200'000, 200'000, 200'000});
    settleWar();
    corvane::CVUserDefault::setStringForKey("worldboss_select_hero_info", "damaged");
    mode_.init();
    EXPECT_EQ(mode_.getBoardSize(), 3);
    EXPECT_TRUE(mode_.onAward());
    mode_.saveRankAward();
    mode_.init();
    settleWar();
    EXPECT_FALSE(mode_.onAward());

    EXPECT_EQ(mode_.getTotalScore(), score + 200);
    ASSERT_EQ(inbox.size(), before + 3);
    EXPECT_EQ(inbox[before].purpleCrystal, 30);
    EXPECT_EQ(inbox[before + 1].blueCrystal, 300);
    EXPECT_EQ(inbox[before + 2].purpleCrystal, 50);
}

TEST_F(WDBossMgrTest, LowRanksArePaidInBlueAndNobodyIsNotTheKiller) {
    KslPrefs::setEndlessPlayerName("");
    ASSERT_EQ(PlayerIdentity::getUniqueUserId(), "");
    const auto& inbox = MessageCenter::getInstance()->getAwards();
    const std::size_t before = inbox.size();
    for (const int rank : {5000, 5001}) {
        answerWith(json::Object().add("status", 0).add("war_id", rank).add("myrank", rank).str());
        settleWar();
    }
    mode_.onAward();
    ASSERT_EQ(inbox.size(), before + 2);
    EXPECT_EQ(inbox[before].purpleCrystal, 5);
    EXPECT_EQ(inbox[before + 1].blueCrystal, 200);
}

// After a good reply, one without the boss's health is no answer either: what it carried is sent again.
TEST_F(BossSyncTest, DamageAnsweredWithoutHealthIsSentAgain) {
    listenTo({Notify::kWDBossStatus, Notify::kWDBossStatusFail});
    const int before = countedDamage();
    boss().hurt(400);
    answerWith(R"({"status":1,"dead":false})");
    war_.syncStatus(false);
    settle();
    EXPECT_THAT(std::exchange(heard_, {}), ElementsAre(Notify::kWDBossStatusFail));
    goOnline();
    war_.syncStatus(false);
    settle();
    EXPECT_THAT(heard_, ElementsAre(Notify::kWDBossStatus));
    EXPECT_EQ(countedDamage() - before, 400);
}

TEST_F(BossSyncTest, DamageThatNeverArrivedIsSentAgainAndCountedOnce) {
    listenTo({Notify::kWDBossStatus, Notify::kWDBossStatusFail});
    const int before = countedDamage();
    boss().hurt(400);
    goOffline();
    war_.syncStatus(false);
    settle();
    EXPECT_THAT(std::exchange(heard_, {}), ElementsAre(Notify::kWDBossStatusFail));
    EXPECT_EQ(countedDamage(), before);

    goOnline();
    boss().hurt(200);
    war_.syncStatus(false);
    // Dealt while that request is under way, and sent by one that overlaps it.
    boss().hurt(100);
    war_.syncStatus(false);
    settle();
    war_.syncStatus(false);
    settle();
    EXPECT_THAT(heard_, Contains(Notify::kWDBossStatus));
    EXPECT_EQ(countedDamage() - before, 700);
    EXPECT_THAT(war_.getHpsLeftBefore(), Pointwise(Eq(), boss().getHPsLeft()));
}

// A report that the server took, and whose answer was lost, is sent again as it was and counted once.
TEST_F(BossSyncTest, AReportWhoseAnswerIsLostCountsOnce) {
    const int before = countedDamage();
    const AnswerLosingServer losing(server_.caller());
    useServer(losing.url());
    boss().hurt(400);
    war_.syncStatus(false);
    settle();
    ASSERT_EQ(countedDamage() - before, 400) << "the server took it";
    boss().hurt(200);
    war_.syncStatus(false);
    settle();
    goOnline();
    boss().hurt(100);
    war_.syncStatus(false);
    settle();
    war_.syncStatus(false);
    settle();
    EXPECT_EQ(countedDamage() - before, 700);
    EXPECT_TRUE(war_.getUnsentDamage().empty());
    EXPECT_THAT(war_.getHpsLeftBefore(), Pointwise(Eq(), boss().getHPsLeft()));
}

// An answer that says to try later keeps the report, whether or not the server took it; once through, it counts once.
TEST_F(BossSyncTest, AReportAnsweredToTryLaterIsKeptAndCountsOnce) {
    const struct {
        int status;
        const char* retryAfter;
        bool isTaken;
    } cases[] = {{408, "", false}, {408, "", true}, {429, "", true}, {409, "3", true}, {425, "", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.status << (each.isTaken ? " taken" : " not taken"));
        const int before = countedDamage();
        const AnswerLosingServer losing(server_.caller(), each.status, each.retryAfter);
        if (each.isTaken)
            useServer(losing.url());
        else
            answerWith("", each.status, each.retryAfter);
        boss().hurt(300);
        war_.syncStatus(false);
        settle();
        EXPECT_EQ(countedDamage() - before, each.isTaken ? 300 : 0);
        EXPECT_FALSE(war_.getUnsentDamage().empty()) << "kept";
        goOnline();
        war_.syncStatus(false);
        settle();
        EXPECT_EQ(countedDamage() - before, 300);
        EXPECT_TRUE(war_.getUnsentDamage().empty());
    }
}

// The final ranking closes the war for the player, so what is kept is sent before it is asked for.
TEST_F(BossSyncTest, KeptDamageIsSentBeforeTheRankingIsAskedFor) {
    const int before = countedDamage();
    goOffline();
    boss().hurt(400);
    war_.matchEnd();
    settle();
    ASSERT_FALSE(war_.getUnsentDamage().empty());
    goOnline();
    war_.fetchRankInfo();
    settle();
    EXPECT_EQ(war_.getRankInfo().myDamage, before + 400);
    EXPECT_TRUE(war_.getUnsentDamage().empty());
}

// A report that is still under way when the ranking is asked for is answered first, so that it is in the ranking and
// is not shut out of a war that the ranking closes.
TEST_F(BossSyncTest, TheRankingWaitsForAReportUnderWay) {
    const int before = countedDamage();
    goOffline();
    boss().hurt(400);
    war_.syncStatus(false);
    war_.matchEnd();
    goOnline();
    war_.fetchRankInfo();
    settle();
    EXPECT_EQ(war_.getRankInfo().myDamage, before + 400);
    EXPECT_TRUE(war_.getUnsentDamage().empty());
}

// What earlier reports could not bring goes before the battle's next report, all of it and not only the first.
TEST_F(BossSyncTest, KeptReportsGoBeforeTheBattlesNextOne) {
    goOffline();
    for (const int damage : {400, 800}) {
        boss().hurt(static_cast<float>(damage));
        war_.syncStatus(false);
        settle();
    }
    HoldingServer front(server_.caller());
    front.letThrough();
    useServer(front.url());
    boss().hurt(1200);
    war_.syncStatus(false);
    settle();
    EXPECT_THAT(front.reports(), ElementsAre(ElementsAre(0, 100, 100, 100, 100), ElementsAre(0, 200, 200, 200, 200),
                                             ElementsAre(0, 300, 300, 300, 300)));
    EXPECT_TRUE(war_.getUnsentDamage().empty());
}

// A report kept by a game that did not yet name its reports keeps the name it is first sent under, across restarts, so
// that it counts once though its answer is lost.
TEST_F(WDBossMgrTest, AnUnnamedKeptReportCountsOnceAcrossRestarts) {
    war_.fetchMatchInfo();
    settle();
    const std::string did = PlayerIdentity::getUniqueUserId();
    const auto counted = [this, &did] {
        return server_.caller()
            .get("/worldboss/ranks?count=1&did=" + strutil::UrlEncode(did))
            .json()
            .getInt("mydamage");
    };
    const int before = counted();
    corvane::CVUserDefault::setStringForKey(
        "wdboss_unsent_damage",
        corvane::format(R"([{"war_id":%d,"damage":[500,0,0,0,0]}])", war_.getMatchInfo().war_id));
    const AnswerLosingServer losing(server_.caller());
    useServer(losing.url());
    for (int start = 0; start < 2; ++start) {
        WDBossMgr::destroyInstance();
        WDBossMgr::getInstance()->sendUnsentDamage();
        settle();
    }
    EXPECT_EQ(counted() - before, 500);
    goOnline();
    WDBossMgr::destroyInstance();
    WDBossMgr::getInstance()->sendUnsentDamage();
    settle();
    EXPECT_EQ(counted() - before, 500);
    EXPECT_TRUE(WDBossMgr::getInstance()->getUnsentDamage().empty()) << "answered as taken";
}

// What the server will never count is not kept for ever, nor dropped in silence: the player is told.
TEST_F(WDBossMgrTest, KeptDamageTheServerRefusesIsToldAndDropped) {
    const std::string did = PlayerIdentity::getUniqueUserId();
    corvane::CVUserDefault::setStringForKey(
        "wdboss_unsent_damage", R"([{"id":"old","war_id":123,"damage":[500,0,0,0,0]},{"war_id":-5,"damage":[0]},)"
                                R"({"war_id":124,"damage":[0,20,0,0,0]}])");
    WDBossMgr::destroyInstance();
    WDBossMgr& again = *WDBossMgr::getInstance();
    ASSERT_EQ(again.getUnsentDamage().size(), 2u);
    again.fetchMatchInfo();
    settle();
    EXPECT_TRUE(again.getUnsentDamage().empty());
    const std::string told = "The server could not count damage that was kept for a war which is over for you.";
    EXPECT_EQ(std::ranges::count_if(inspect::texts(), [&told](const auto& item) { return item.name == told; }), 1)
        << "once for both";
    const auto ranking = server_.caller().get("/worldboss/ranks?count=1&did=" + strutil::UrlEncode(did)).json();
    EXPECT_EQ(ranking.getInt("mydamage"), 0) << "nothing of it goes into the war that is open";
}

// A kept report that the server keeps failing holds back none of the others. The ranking, which would close the war
// without it, waits for it meanwhile, and comes with all of it once it is through.
TEST_F(WDBossMgrTest, AKeptReportThatKeepsFailingHoldsBackNoOther) {
    const int before = countedDamage();
    ReportFailingServer front(server_.caller(), "stuck");
    useServer(front.url());
    keepReports(5);
    WDBossMgr& again = *WDBossMgr::getInstance();
    listenTo({Notify::kWDBossRank, Notify::kWDBossRankFail});
    for (int visit = 0; visit < 3; ++visit) {
        again.fetchRankInfo();
        settle();
    }
    EXPECT_EQ(countedDamage() - before, 1500) << "the others are through";
    EXPECT_EQ(front.failed(), 3) << "sent once on each visit";
    EXPECT_EQ(front.rankingsAsked(), 0);
    EXPECT_THAT(again.getUnsentDamage()[openWar()], ElementsAre(1000, 0, 0, 0, 0));
    EXPECT_EQ(again.getRankHold(), WDBossMgr::RankHold::kDamageOnItsWay);
    EXPECT_THAT(std::exchange(heard_, {}),
                ElementsAre(Notify::kWDBossRankFail, Notify::kWDBossRankFail, Notify::kWDBossRankFail));

    front.letThrough();
    again.fetchRankInfo();
    settle();
    EXPECT_THAT(heard_, ElementsAre(Notify::kWDBossRank));
    EXPECT_EQ(front.rankingsAsked(), 1);
    EXPECT_EQ(again.getRankInfo().myDamage, before + 2500);
    EXPECT_EQ(countedDamage() - before, 2500) << "each counted once";
    EXPECT_TRUE(again.getUnsentDamage().empty());
    EXPECT_EQ(again.getRankHold(), WDBossMgr::RankHold::kNone);
}

// An answer that asks for no more until later ends the round, as no answer does: a server too busy for one kept report
// is not sent all the others behind it, each time a battle reports. Once it takes them, the ranking comes with all.
TEST_F(WDBossMgrTest, AnAnswerThatAsksToWaitEndsTheRoundOfKeptReports) {
    const std::pair<int, std::string> answers[] = {{503, "5"}, {429, ""}, {500, "30"}};
    listenTo({Notify::kWDBossRank, Notify::kWDBossRankFail});
    for (const auto& [status, retryAfter] : answers) {
        SCOPED_TRACE(testing::Message() << status << " Retry-After: " << retryAfter);
        const int before = countedDamage();
        const std::string prefix = std::to_string(status) + "-";
        ReportFailingServer front(server_.caller(), prefix + "stuck", status, retryAfter);
        useServer(front.url());
        keepReports(5, prefix);
        WDBossMgr& again = *WDBossMgr::getInstance();
        for (int visit = 0; visit < 3; ++visit) {
            again.fetchRankInfo();
            settle();
        }
        EXPECT_EQ(front.failed(), 3) << "one request on each visit";
        EXPECT_EQ(countedDamage(), before) << "none of the others sent meanwhile";
        EXPECT_EQ(front.rankingsAsked(), 0);
        EXPECT_EQ(again.getRankHold(), WDBossMgr::RankHold::kDamageOnItsWay) << "the server did answer";
        EXPECT_THAT(std::exchange(heard_, {}), Each(Notify::kWDBossRankFail));

        front.letThrough();
        again.fetchRankInfo();
        session_.waitUntil([this] { return !heard_.empty(); }, 5);
        EXPECT_THAT(std::exchange(heard_, {}), ElementsAre(Notify::kWDBossRank));
        EXPECT_EQ(countedDamage() - before, 2500) << "each counted once";
        EXPECT_EQ(again.getRankInfo().myDamage, before + 2500);
        EXPECT_TRUE(again.getUnsentDamage().empty());
    }
}

// The rank tab is told what the server did when the ranking was asked for, not what it did before: a round of kept
// reports that went unheard while the player was offline does not make a server that answers out of reach.
TEST_F(WDBossMgrTest, TheRankHoldTellsWhatTheLatestRoundFound) {
    ReportFailingServer front(server_.caller(), "stuck");
    keepReports(1);
    WDBossMgr& again = *WDBossMgr::getInstance();
    goOffline();
    again.sendUnsentDamage();
    settle();
    useServer(front.url());
    again.fetchRankInfo();
    settle();
    EXPECT_EQ(again.getRankHold(), WDBossMgr::RankHold::kDamageOnItsWay);
    goOffline();
    again.fetchRankInfo();
    settle();
    EXPECT_EQ(again.getRankHold(), WDBossMgr::RankHold::kServerUnreached);
}

// While kept damage is on its way the rank tab says so in place of an empty ranking; it says that the request failed
// only when the server cannot be reached.
TEST_F(WDBossMgrTest, TheRankTabSaysThatDamageIsOnItsWay) {
    const std::string onItsWay = "Your damage is still being sent.";
    const std::string failed = "The request to the server failed.";
    ReportFailingServer front(server_.caller(), "stuck");
    useServer(front.url());
    keepReports(1);
    openBossLobby(session_);
    const auto openRankTab = [this] {
        if (const auto news = inspect::findNamed("world_boss_info_normal_us.png")) {
            session_.tap(*news);
            session_.wait(2.5f);
        }
        session_.tap(inspect::findNamed("world_boss_rank_normal_us.png").value());
        session_.wait(0.5f);
    };
    openRankTab();
    EXPECT_TRUE(inspect::findText(onItsWay));
    EXPECT_FALSE(inspect::findText("Ranking so far"));
    EXPECT_FALSE(inspect::findText("Final ranking"));
    EXPECT_EQ(valueAfter("Damage: "), "-") << "not that of an empty ranking";
    EXPECT_EQ(valueAfter("Score: "), "-");
    EXPECT_FALSE(inspect::findText(failed));

    goOffline();
    openRankTab();
    EXPECT_TRUE(inspect::findText(onItsWay));
    EXPECT_TRUE(inspect::findText(failed));

    useServer(front.url());
    front.letThrough();
    session_.wait(2);
    openRankTab();
    EXPECT_FALSE(inspect::findText(onItsWay));
    EXPECT_TRUE(inspect::findText("Ranking so far"));
    EXPECT_EQ(valueAfter("Damage: "), "1100");
    EXPECT_TRUE(WDBossMgr::getInstance()->getUnsentDamage().empty());
}

// The rank tab says that the ranking comes as soon as the damage is in, and so it does while the tab is up, unasked.
TEST_F(WDBossMgrTest, TheRankingComesOnTheTabOnceTheDamageIsIn) {
    ReportFailingServer front(server_.caller(), "stuck");
    useServer(front.url());
    keepReports(1);
    openBossLobby(session_);
    session_.tap(inspect::findNamed("world_boss_rank_normal_us.png").value());
    session_.wait(0.5f);
    ASSERT_TRUE(inspect::findText("Your damage is still being sent."));
    const int failedBefore = front.failed();
    session_.wait(30);
    EXPECT_LE(front.failed() - failedBefore, 3) << "asked again now and then, not in every frame";
    EXPECT_TRUE(inspect::findText("Your damage is still being sent."));

    front.letThrough();
    EXPECT_TRUE(session_.waitUntil([] { return inspect::findText("Ranking so far").has_value(); }, 15));
    EXPECT_EQ(valueAfter("Damage: "), "1100");
    EXPECT_EQ(front.rankingsAsked(), 1);
}

// The game learns that a war has closed from a report that gets through; when none does, its own clock ends it.
TEST_F(BossSyncTest, TheWarEndsOnItsClockThoughNoReportGetsThrough) {
    goOffline();
    const WDBossMatchInfo& match = war_.getMatchInfo();
    session_.wait(2);
    EXPECT_FALSE(war_.getIsTimeout());
    session_.skip(
        static_cast<double>(match.starttime + match.last - StatManager::getInstance()->getCurrentTimeStamp()));
    session_.wait(1.5f);
    EXPECT_TRUE(war_.getIsTimeout());
    goOnline();
}

// On a full disk the server takes no damage. The player is told once, and what the battle dealt is kept in the save,
// across a restart too, and counted once when the server can take it.
TEST_F(BossOnASmallDiskTest, DamageTheServerCouldNotTakeIsKeptAndCountedOnceWhenItCan) {
    const std::string told = "The server cannot take your damage now. It is kept and sent as soon as it can.";
    const int before = countedThere();
    disk_.fill();
    boss().hurt(400);
    war_.syncStatus(false);
    settle();
    EXPECT_TRUE(isShown(told));
    session_.wait(4);
    boss().hurt(100);
    war_.syncStatus(false);
    settle();
    EXPECT_FALSE(isShown(told)) << "once is enough";
    boss().hurt(50);
    war_.matchEnd();
    settle();
    EXPECT_EQ(countedThere(), before);

    // The game starts again on the same save, and finds room on the server.
    WDBossMgr::destroyInstance();
    WDBossMgr& again = *WDBossMgr::getInstance();
    ASSERT_EQ(again.getUnsentDamage().size(), 1u);
    disk_.empty();
    again.fetchMatchInfo();
    settle();
    // The body shares a blow among the parts, each of which loses a whole number.
    const int counted = countedThere() - before;
    EXPECT_NEAR(counted, 550, 5);
    EXPECT_TRUE(again.getUnsentDamage().empty());
    again.fetchMatchInfo();
    settle();
    EXPECT_EQ(countedThere() - before, counted);
}

} // namespace
