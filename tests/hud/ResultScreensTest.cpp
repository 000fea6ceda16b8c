/*
 * Starts a battle through the session, forces its verdict with a direct call on the battle
 * manager, and checks the result screen by the texts it draws and by where a tap leads. What a
 * player owns is read before the verdict and compared straight after it, while the screen's own
 * timing is probed with waits. The helpers that read the level or drop fragments need a running
 * battle, so every test begins with start.
 */
#include <gmock/gmock.h>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/level/LevelInfo.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "equipment/EquipmentSystem.h"
#include "hud/MenuController.h"
#include "hud/results/ResultLabels.h"
#include "ui/campaign/LevelTunables.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class ResultScreensTest : public testing::Test {
protected:
    static constexpr int kLevel = 5;
    static constexpr int kExpedition = 91;
    static constexpr int kEndless = 106;

    ResultScreensTest() : session_({.profile = std::to_string(kLevel)}) {}

    // Presses back for as long as the battle reports itself paused, so the caller gets one that is
    // running.
    BattleMgr& start(int level) {
        session_.startBattle(level);
        session_.wait(2);
        while (inspect::battleOutcome() == "paused") session_.pressBack();
        return *BattleMgr::getInstance();
    }

    void tapBeside() {
        session_.tap({60, 300});
        session_.wait(0.2f);
    }

    static int crystals() { return CrystalManager::getInstance()->getCoin(CrystalType::Blue); }
    static int waveCount() { return static_cast<int>(battle::level().waves.size()); }
    static std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const inspect::Item& text : inspect::texts()) all.push_back(text.name);
        return all;
    }
    // Reports 500 deaths of the first enemy in the first wave, enough for some fragments to drop.
    // The result is what this battle has collected, not the stock. The level must have a first
    // wave with an enemy in it.
    static int dropFragments() {
        auto* equipment = EquipmentSystem::getInstance();
        const std::string enemy = battle::level().waves.front().enemies.front().name;
        for (int kill = 0; kill < 500; ++kill) equipment->getFragmentWhenEnemyDie(enemy, kLevel);
        return equipment->getEquipFragmentsDropCountInBattle();
    }
    static int fragmentsInStock() {
        int total = 0;
        for (const FragmentCount& kind : EquipmentSystem::getInstance()->sortEquipFragmentsAll()) total += kind.count;
        return total;
    }

    Session session_;
};

TEST_F(ResultScreensTest, AVictoryPaysAtOnceAndCanBeLeftAfterItsLastStar) {
    BattleMgr& battle = start(kLevel);
    // The order counts: the purse and the stock are read before the kills, so neither includes
    // what the battle drops.
    const int purse = crystals(), stock = fragmentsInStock(), dropped = dropFragments();
    ASSERT_GT(dropped, 0);
    battle.win();
    // Taken before any waiting, so the crystals must be paid by win() itself. A purse going from
    // 100 to 130 would give "= 30".
    const std::string total = "= " + std::to_string(crystals() - purse);
    EXPECT_GT(crystals(), purse);
    EXPECT_EQ(fragmentsInStock(), stock + dropped);
    EXPECT_EQ(LevelTunables::getLevelInfoByGlobal(kLevel).stars, 3);

    // The total is still absent after half a second and present after a full one.
    session_.wait(0.5f);
    EXPECT_THAT(texts(), Not(Contains(total)));
    session_.wait(0.5f);
    EXPECT_THAT(texts(), IsSupersetOf({total, outOf(waveCount(), waveCount()), std::string("Victory!")}));
    // About one second after the win a tap is still ignored; the next one, a good second later,
    // leaves.
    tapBeside();
    EXPECT_TRUE(session_.isInBattle());
    session_.wait(1);
    tapBeside();
    EXPECT_FALSE(session_.isInBattle());
}

TEST_F(ResultScreensTest, TwoFingersAtOnceStillLeadToTheMap) {
    start(kLevel).win();
    session_.wait(5);
    // This finger stays down while the second one taps, and the pair must lead to the map just
    // once.
    session_.host().touchBegan(1, {60, 400});
    tapBeside();
    EXPECT_EQ(inspect::screenName(), "MissionLayer");
}

TEST_F(ResultScreensTest, ADefeatLosesItsFragmentsAndOffersANewTry) {
    BattleMgr& battle = start(kLevel);
    const int stock = fragmentsInStock();
    ASSERT_GT(dropFragments(), 0);
    battle.lose();
    EXPECT_EQ(EquipmentSystem::getInstance()->getEquipFragmentsDropCountInBattle(), 0);
    EXPECT_EQ(fragmentsInStock(), stock);

    session_.wait(1);
    // One second after a defeat, a tap beside the dialog must not leave: the player still has to
    // be offered the new try.
    tapBeside();
    ASSERT_EQ(inspect::battleOutcome(), "lose");
    session_.tap(inspect::findText("Try again").value());
    session_.wait(1);
    EXPECT_THAT(inspect::battleOutcome(), testing::AnyOf("playing", "paused"));

    session_.wait(2);
    while (inspect::battleOutcome() == "paused") session_.pressBack();
    // The manager is fetched again because the retry has started another battle.
    BattleMgr::getInstance()->lose();
    session_.wait(2);
    tapBeside();
    EXPECT_FALSE(session_.isInBattle());
}

TEST_F(ResultScreensTest, ALostExpeditionShowsHowFarItsMissionGot) {
    BattleMgr& battle = start(kExpedition);
    battle::level().mission = LevelMission{LevelMission::Kind::WoodCollect, 50, {}};
    // Tops the wood up to exactly 37.9, whatever the battle began with. The screen must cut the
    // fraction off: 37 of 50, where rounding would show 38.
    battle::menu().gainWood(37.9f - battle::menu().getHUD()->getWood());
    battle.lose();
    session_.wait(2);
    EXPECT_THAT(texts(), IsSupersetOf({"Wood", "37/50", "Talents"}));
}

TEST_F(ResultScreensTest, AnExpeditionWithoutAMissionShowsItsWaves) {
    for (const auto verdict : {&BattleMgr::win, &BattleMgr::lose}) {
        BattleMgr& battle = start(kExpedition);
        // Without a mission there is no goal to report, so the wave count takes its place after
        // either verdict.
        battle::level().mission.reset();
        (battle.*verdict)();
        session_.wait(2);
        EXPECT_THAT(texts(), Contains("Waves"));
    }
}

TEST_F(ResultScreensTest, AnEndlessRunThatEndsInItsFirstWaveSetsNoRecord) {
    // The run ends before one wave has been held, so the count must stop at 0 and not slip to -1.
    start(kEndless).win();
    session_.wait(3);
    EXPECT_THAT(texts(), IsSupersetOf({"Waves", "0"}));
    EXPECT_THAT(texts(), Not(Contains("-1")));
    EXPECT_THAT(texts(), Not(Contains("New record!")));
}

} // namespace
