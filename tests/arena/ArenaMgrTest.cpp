/*
 * Tests the arena's client against a test server: uploading a defence, fetching a rival's,
 * reporting the result of a fight and sending kept results again. The helpers of the first fixture
 * turn each callback into a bool, and challenge must succeed before report, because the fetched
 * defence brings the salt that proves the result. Between the steps a test swaps the server for a
 * canned answer, for one that loses its answers or for none, and goOnline brings the real one
 * back. What is kept lives in the save, under the arena's keys in CVUserDefault.
 */
#include "arena/ArenaMgr.h"

#include <unistd.h>

#include <regex>

#include "app/GlobalConfig.h"
#include "app/PlayerIdentity.h"
#include "app/ServerRequest.h"
#include "arena/ArenaAdapter.h"
#include "arena/FightDigest.h"
#include "battle/BattleAccess.h"
#include "battle/UnitFactory.h"
#include "drive/Inspector.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"
#include "support/OnlineTest.h"
#include "support/SmallDisk.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"
#include "units/towers/TowerProto.h"

using namespace testing;

namespace {

class ArenaMgrTest : public OnlineTest {
protected:
    static constexpr char kRefused[] = "The arena refused a result that was kept for it. That fight does not count.";

    /// Makes a request and gives what its callback was told.
    bool succeeds(const std::function<void(ArenaMgr::Callback)>& request) {
        // Empty until the callback comes, which tells a request without an answer, a failure of
        // the test, from one that was answered with false.
        std::optional<bool> outcome;
        request([&outcome](bool success) { outcome = success; });
        EXPECT_TRUE(session_.waitUntil([&outcome] { return outcome.has_value(); }, 1));
        return outcome.value_or(false);
    }
    bool upload() {
        return succeeds([this](auto done) { arena_.submitDefense(done); });
    }
    bool report(bool win) {
        return succeeds([&](auto done) { arena_.submitMatchResult(win, done); });
    }
    bool challenge(const std::string& did) {
        // The rival is set before its defence is fetched, as the game does it, so that a later
        // report is about this rival.
        arena_.setEnemyInfo({.did = did});
        return succeeds([&](auto done) { arena_.fetchEnemyDefense(did, done); });
    }

    // Bound once for each test. After ArenaMgr::destroyInstance a test must go through
    // getInstance, and may not use this or the helpers built on it.
    ArenaMgr& arena_ = *ArenaMgr::getInstance();
};

TEST_F(ArenaMgrTest, ADefenceComesBackAsItWasBuilt) {
    session_.startBattle(18, {"Warrior"});
    battle::towers().buildTower("barracks", 1, false);
    battle::towers().upgradeTower(battle::towers().buildTower("cannon", 2, false)->getID(), 2);
    session_.wait(2);
    // The three saves write the defence into CVUserDefault. The upload sends it from there, and
    // the texts compared below are read from there too.
    arena_.saveDefenseTowers();
    arena_.saveHeroes();
    arena_.saveTalent();
    ASSERT_TRUE(upload());
    // The player challenges himself, which fetches the very defence just uploaded.
    ASSERT_TRUE(challenge(PlayerIdentity::getUniqueUserId()));

    const ArenaDefense& fetched = arena_.getEnemyDefense();
    EXPECT_THAT(fetched.towers, IsSupersetOf({Field(&ArenaTower::level, 2), Field(&ArenaTower::assPosX, Gt(0))}));
    // Writing the parsed towers again must give the saved text to the letter, so nothing is lost
    // or reordered on the way to the server and back.
    EXPECT_EQ(ArenaDefense::writeTowers(fetched.towers), corvane::CVUserDefault::getStringForKey("defense_tower"));
    EXPECT_EQ(ArenaDefense::writeHeroes(fetched.heroes), corvane::CVUserDefault::getStringForKey("defense_heroes"));
    EXPECT_THAT(fetched.heroes, SizeIs(1));
    EXPECT_THAT(fetched.talent, SizeIs(43));
    EXPECT_EQ(ArenaMgr::calculateForceValue(fetched), fetched.power);
    ASSERT_TRUE(succeeds([this](auto done) { arena_.getUserInfo(done); }));
    EXPECT_EQ(arena_.getUserInfo().name, kNickname);
}

TEST_F(ArenaMgrTest, AResultCountsOnceAndItsSecretsStayOutOfTheLog) {
    std::string log;
    corvane::setCVLogCallback([&log](const char* line) { log += line; });
    ASSERT_TRUE(challenge("rival-3"));
    EXPECT_TRUE(report(true));
    // The callback holds a reference to the local log, so it is taken off before the test ends.
    corvane::setCVLogCallback(nullptr);
    const std::string& salt = arena_.getEnemyDefense().salt;
    // Neither the fight's salt nor the digest made from it may be logged, as either would do to
    // prove a result. The first matcher makes sure that the request was logged at all.
    EXPECT_THAT(log,
                AllOf(HasSubstr("submitMatchResult, url"), Not(HasSubstr(salt)),
                      Not(HasSubstr(fightDigest(PlayerIdentity::getUniqueUserId(), salt,
                                                GlobalConfig::getInstance()->getValue(kFightSaltKey), "rival-3")))));
    EXPECT_EQ(arena_.getMatchResult().score, 120);
    EXPECT_EQ(ArenaAdapter::getArenaExp(), 1);

    // The proof was spent by the report above, and without a new challenge a second one is not
    // taken.
    EXPECT_FALSE(report(false));
    // An answer that is good JSON but holds no result counts as a failure too.
    answerWith("{}");
    EXPECT_FALSE(report(false));
}

TEST_F(ArenaMgrTest, TheLogNeverShowsTheUserId) {
    const std::string did = PlayerIdentity::getUniqueUserId();
    // The log shows the last four characters of the id. Only if the id is longer than that does it
    // mean something that the whole is absent.
    ASSERT_GT(did.size(), 8);
    const auto lines = logOf([this] {
        upload();
        challenge(PlayerIdentity::getUniqueUserId());
        report(true);
        succeeds([this](auto done) { arena_.getUserInfo(done); });
        succeeds([this](auto done) { arena_.getChallengeList(done); });
        succeeds([this](auto done) { arena_.getRankList(done); });
        succeeds([this](auto done) { arena_.getHistoryMatchList(done); });
    });
    // Each request must have left its line, or the check below that no line holds the id would
    // pass on an empty log.
    for (const char* request :
         {"submitDefense, url", "fetchEnemyDefense, url", "submitMatchResult, url", "getUserInfo, ret",
          "getChallengeList, url", "getRankList, ret", "getHistoryMatchList, ret"})
        EXPECT_THAT(lines, Contains(HasSubstr(request)));
    EXPECT_THAT(lines, Contains(HasSubstr(did.substr(did.size() - 4))));
    EXPECT_THAT(lines, Each(Not(HasSubstr(did))));
}

// With the salt that the tunables have, a result is taken (above); with any other the server refuses it.
TEST_F(ArenaMgrTest, AResultIsProvedWithTheSaltOfTheTunables) {
    GlobalConfig& tunables = *GlobalConfig::getInstance();
    const std::string shared = tunables.getValue(kFightSaltKey);
    // Both the experience and the salt outlive this test's changes, so they are read first and put
    // back at the end.
    const int experience = ArenaAdapter::getArenaExp();
    EXPECT_EQ(shared.size(), 9u);
    // The salt is changed before the challenge and stays so for the report, so the proof is made
    // with a value that the server does not share.
    tunables.setValue(kFightSaltKey, "cattails");
    ASSERT_TRUE(challenge("rival-3"));
    EXPECT_FALSE(report(true));
    EXPECT_FALSE(arena_.isResultKept()) << "a refused result is not sent again";
    EXPECT_THAT(arena_.getUnsentResults(), IsEmpty());
    tunables.setValue(kFightSaltKey, shared);
    ArenaAdapter::setArenaExp(experience);
}

// Only an answer that the request will never be taken drops a result; one that says to try later keeps it.
TEST_F(ArenaMgrTest, AResultAnsweredToTryLaterIsKeptAndCountsWhenItCan) {
    // With a 409 it is the wait named beside it that keeps the result. The 403 and the 413 name
    // none and are final.
    const struct {
        int status;
        const char* retryAfter;
        bool isKept;
    } cases[] = {{408, "", true},  {425, "", true},  {429, "", true}, {503, "", true},
                 {409, "5", true}, {403, "", false}, {413, "", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.status);
        // Ends the canned answer of the case before, as the challenge needs a real proof from the
        // server.
        goOnline();
        ASSERT_TRUE(challenge("rival-3"));
        answerWith("", each.status, each.retryAfter);
        EXPECT_FALSE(report(true));
        EXPECT_EQ(arena_.isResultKept(), each.isKept);
        EXPECT_THAT(arena_.getUnsentResults(), SizeIs(each.isKept ? 1 : 0));
        goOnline();
        arena_.sendUnsentResults();
        settle();
        // Holds for the dropped results as well, whose list was empty before the sending.
        EXPECT_THAT(arena_.getUnsentResults(), IsEmpty()) << "taken once the server can";
    }
}

TEST_F(ArenaMgrTest, AKeptResultThatIsRefusedAfterAllIsToldToThePlayer) {
    ASSERT_TRUE(challenge("rival-3"));
    // A 503 only puts the result off, so the player is told nothing yet. The 403 to the second
    // sending is final, and then the message appears.
    answerWith("", 503);
    EXPECT_FALSE(report(true));
    ASSERT_TRUE(arena_.isResultKept());
    EXPECT_FALSE(inspect::findText(kRefused));
    answerWith("", 403);
    arena_.sendUnsentResults();
    settle();
    EXPECT_THAT(arena_.getUnsentResults(), IsEmpty());
    EXPECT_TRUE(inspect::findText(kRefused));
}

// A result that the server took, and whose answer was lost, is sent again as it was: it is answered as taken, counts
// once, and is not told to the player as refused.
TEST_F(ArenaMgrTest, AResultWhoseAnswerIsLostCountsOnce) {
    const std::string did = PlayerIdentity::getUniqueUserId();
    // Asks the server itself and not the game, and counts only the player's own fights that raised
    // the score.
    const auto wins = [&] {
        const auto fights = server_.caller().get("/arena/history?count=200&did=" + strutil::UrlEncode(did)).json();
        return std::ranges::count_if(fights.items(), [&](const json::Value& fight) {
            return fight.getString("adid") == did && fight.getInt("scoredelta") > 0;
        });
    };
    // Lost on the way, or answered as if the server had not had it in time.
    const struct {
        int status;
        const char* retryAfter;
    } cases[] = {{502, ""}, {408, ""}, {429, ""}, {409, "2"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.status);
        goOnline();
        // Each case adds a win of its own to the same history, so only the difference says whether
        // this one counted once.
        const auto before = wins();
        ASSERT_TRUE(challenge("rival-3"));
        // Passes the request on to the real server, which takes the result, and gives the game the
        // status of the case in place of the answer.
        const AnswerLosingServer losing(server_.caller(), each.status, each.retryAfter);
        useServer(losing.url());
        EXPECT_FALSE(report(true));
        ASSERT_TRUE(arena_.isResultKept());
        EXPECT_EQ(wins() - before, 1) << "the server took it";
        goOnline();
        arena_.sendUnsentResults();
        settle();
        EXPECT_THAT(arena_.getUnsentResults(), IsEmpty());
        // Still one after the second sending: the server knows the result again and answers it as
        // taken.
        EXPECT_EQ(wins() - before, 1);
        EXPECT_FALSE(inspect::findText(kRefused));
    }
}

// A result kept by a game that did not yet name its results is named when it is first sent again, and keeps that name,
// so that it too counts once though that answer is lost.
TEST_F(ArenaMgrTest, AnUnnamedKeptResultCountsOnce) {
    const std::string did = PlayerIdentity::getUniqueUserId();
    const auto wins = [&] {
        const auto fights = server_.caller().get("/arena/history?count=200&did=" + strutil::UrlEncode(did)).json();
        return std::ranges::count_if(fights.items(), [&](const json::Value& fight) {
            return fight.getString("adid") == did && fight.getInt("scoredelta") > 0;
        });
    };
    ASSERT_TRUE(challenge("rival-3"));
    goOffline();
    EXPECT_FALSE(report(true));
    ASSERT_THAT(arena_.getUnsentResults(), SizeIs(1));
    const std::string kept = corvane::CVUserDefault::getStringForKey("arena_unsent_results");
    // The kept result is JSON inside a JSON string, so its quotes are escaped, and the pattern
    // looks for ,\"result_id\":\"0a1b\" with the backslashes in it. The check after it fails if
    // the pattern no longer fits what the game writes.
    corvane::CVUserDefault::setSecretStringForKey(
        "arena_unsent_results", std::regex_replace(kept, std::regex(R"(,\\"result_id\\":\\"[0-9a-f]+\\")"), ""));
    ASSERT_THAT(corvane::CVUserDefault::getStringForKey("arena_unsent_results"), Not(HasSubstr("result_id")))
        << "as an earlier game kept it";

    const AnswerLosingServer losing(server_.caller());
    useServer(losing.url());
    // The first sending gives the result its name. The server takes it under that name, and the
    // game learns only that the sending failed.
    arena_.sendUnsentResults();
    settle();
    ASSERT_EQ(wins(), 1) << "the server took it";
    goOnline();
    // Sent again under the name from the first try. A fresh name would make it a second win.
    arena_.sendUnsentResults();
    settle();
    EXPECT_THAT(arena_.getUnsentResults(), IsEmpty());
    EXPECT_EQ(wins(), 1);
    EXPECT_FALSE(inspect::findText(kRefused));
}

// Codes of the 400s are refusals except 408, 425 and 429, and except where the reply asks to wait,
// as the 409 here does. A 0, a 200 and the 500s are none.
TEST(ServerReply, IsARefusalOnlyWhenItDoesNotAskToBeSentLater) {
    const struct {
        int code;
        bool asksToWait;
        bool isRefusal;
    } cases[] = {{0, false, false},   {200, false, false}, {400, false, true},  {403, false, true},
                 {404, false, true},  {408, false, false}, {413, false, true},  {425, false, false},
                 {429, false, false}, {409, true, false},  {500, false, false}, {503, false, false}};
    for (const auto& each : cases) {
        // The extra parentheses are needed: braces do not keep the preprocessor from splitting a
        // macro's argument at the comma between the two fields.
        EXPECT_EQ((ServerReply{.code = each.code, .asksToWait = each.asksToWait}.isRefusal()), each.isRefusal)
            << each.code;
    }
}

TEST_F(ArenaMgrTest, EveryRivalHasADefenceThatItsLevelAffords) {
    for (const json::Value& rival : server_.caller().get("/arena/ranks?count=200").json()["rank"].items()) {
        SCOPED_TRACE(rival.str());
        ArenaDefense defense;
        defense.parse(
            server_.caller().get("/arena/defense?did=x&target=" + rival.getString("did")).json().getString("defense"));
        // Taken before dropUnknown. If the value is the same afterwards, the server used no tower,
        // hero or skill that counts for it and that the game does not know.
        const int force = ArenaMgr::calculateForceValue(defense);
        defense.dropUnknown();
        EXPECT_EQ(ArenaMgr::calculateForceValue(defense), force);
        EXPECT_NEAR(rival.getInt("power"), force, force * 0.1);
        EXPECT_NE(defense.skill, "");

        int wood = 0;
        for (const ArenaTower& tower : defense.towers) {
            wood += ArenaAdapter::getTowerCost(tower.name, tower.level, tower.skills);
            for (const auto& [skill, level] : tower.skills) {
                EXPECT_THAT(UnitFactory::getInstance()->getTowerProperty(tower.name, 2)->skillInfos,
                            Contains(Field(&SkillInfo::name, skill)));
            }
        }
        // The wood to build with depends on the player's own level, so the player is given the
        // rival's: level 1 needs no experience, and level 3 needs twice kExpPerLevel.
        ArenaAdapter::setArenaExp((rival.getInt("level") - 1) * ArenaAdapter::kExpPerLevel);
        // The towers may not cost more than that level's wood, and must use at least half of it,
        // so that a rival is not left nearly undefended.
        EXPECT_THAT(
            wood, AllOf(Le(ArenaAdapter::getArenaInitWoodByLevel()), Ge(ArenaAdapter::getArenaInitWoodByLevel() / 2)));
    }
}

TEST_F(ArenaMgrTest, AStrangersDefenceIsNotTrusted) {
    json::Object document;
    // Of the four entries only the third stays, with its level of 99 brought down to 2. The
    // negative portal, the name that is a path and the bare number are dropped.
    document.add(
        "towers",
        R"([{"portal":-3,"name":"bunker"},{"portal":1,"name":"../x"},{"portal":2,"name":"bunker","level":99},7])");
    // The name that is a path is dropped, and the two Warriors become one.
    document.add("heroes",
                 R"([{"name":"../../x"},{"name":"Warrior","level":-5,"pet":{"name":"/etc"}},{"name":"Warrior"}])");
    // The defence travels as text inside the answer, so the document is written to a string before
    // it is added.
    answerWith(json::Object().add("defense", document.add("skill", "../x").str()).str());
    ASSERT_TRUE(challenge("eve"));
    const ArenaDefense& defense = arena_.getEnemyDefense();
    EXPECT_EQ(ArenaDefense::writeTowers(defense.towers), R"([{"portal":2,"name":"bunker","level":2,"skills":[]}])");
    ASSERT_THAT(defense.heroes, SizeIs(1));
    EXPECT_EQ(defense.heroes[0].level, 1);
    EXPECT_EQ(defense.heroes[0].petName + defense.skill, "");
}

TEST_F(ArenaMgrTest, OverlappingListsDoNotAddUpAndAFailedOneIsEmpty) {
    int replies = 0;
    // The second request replaces the callback of the first, which must therefore not be called at
    // all.
    arena_.getChallengeList([](bool) { ADD_FAILURE(); });
    arena_.getChallengeList([&replies](bool) { ++replies; });
    settle();
    // Both answers arrive, and both are told to the second callback. The list still has 12 rivals
    // and not 24, as each answer replaces it.
    EXPECT_EQ(replies, 2);
    EXPECT_THAT(arena_.getChallengeList(), SizeIs(12));
    answerWith("{}");
    EXPECT_FALSE(succeeds([this](auto done) { arena_.getChallengeList(done); }));
    // A failed request also clears the 12 rivals of the earlier one, so no stale list is shown.
    EXPECT_THAT(arena_.getChallengeList(), IsEmpty());
}

TEST_F(ArenaMgrTest, ALargeDefenceIsSentWholeOrNotAtAll) {
    // The saved text is sent as it is, without being parsed, so a row of brackets will do to give
    // it a size. The limit lies somewhere between 5000 and 12000 characters.
    corvane::CVUserDefault::setStringForKey("defense_tower", std::string(5000, '['));
    EXPECT_TRUE(upload());
    corvane::CVUserDefault::setStringForKey("defense_tower", std::string(12000, '['));
    EXPECT_FALSE(upload());
}

/// On a server whose database lies on a disk that a test can fill.
class ArenaOnASmallDiskTest : public ArenaMgrTest {
protected:
    // Runs before the members are destroyed, so the game is turned away from fenced_ while that
    // server still exists.
    ~ArenaOnASmallDiskTest() override { goOnline(); }

    void SetUp() override {
        if (!disk_.isMounted()) GTEST_SKIP() << disk_.getProblem();
        useServer(fenced_.url());
    }
    // Goes through getInstance and not arena_, since the test calls it after the instance was
    // destroyed too.
    int score() {
        EXPECT_TRUE(succeeds([](auto done) { ArenaMgr::getInstance()->getUserInfo(done); }));
        return ArenaMgr::getInstance()->getUserInfo().score;
    }

    // The process id in the name keeps test processes that run side by side off each other's disk.
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("fenbrook-small-disk-" + std::to_string(getpid()));
    // The order of the members matters: the disk is mounted before the server opens its database
    // on it, and is taken away only after the server is gone.
    SmallDisk disk_{folder_, 1024 * 1024};
    TestServer fenced_{engine::platform::wallClockSeconds, folder_};
};

// The server keeps the fight's one-time proof until it takes the result, so the game keeps the result, across a
// restart too, and sends it again until the server takes it.
TEST_F(ArenaOnASmallDiskTest, AWonFightTheServerCouldNotTakeIsKeptAndCountsOnceWhenItCan) {
    ASSERT_TRUE(upload());
    const int before = score();
    ASSERT_TRUE(challenge("rival-3"));
    // Filled only after the challenge, as the server has to store the proof that it hands out.
    disk_.fill();
    EXPECT_FALSE(report(true));
    EXPECT_TRUE(arena_.isResultKept());
    EXPECT_EQ(score(), before);
    EXPECT_THAT(arena_.getUnsentResults(), SizeIs(1)) << "a try while the disk is full keeps it";

    // Stands for a restart: what the instance had in memory is gone, and only the save still holds
    // the result.
    ArenaMgr::destroyInstance();
    disk_.empty();
    // This makes the new instance, which has to send the kept result on its own, as the test does
    // not call sendUnsentResults. The score may be read before or after the server takes it, so
    // the checks below use the larger of two readings.
    const int after = score();
    settle();
    EXPECT_THAT(ArenaMgr::getInstance()->getUnsentResults(), IsEmpty());
    EXPECT_GT(std::max(after, score()), before);
    // A result counted a second time would raise the score above the larger of the earlier
    // readings.
    EXPECT_EQ(score(), std::max(after, score())) << "counted once";
}

} // namespace
