/*
 * Checks a battle's course from its waves to the verdict, along with restarts and the limits on
 * wood, mana and lives. Each test begins in a running battle whose opening dialogs are closed, and
 * most then put their own waves, mission or figures in place. Where exact timing matters, the wave
 * controller is stepped by hand; elsewhere the session's time runs and the battle decides for
 * itself.
 */
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/WaveController.h"
#include "battle/level/LevelInfo.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "framework/Game.h"
#include "hud/MenuController.h"

namespace {

using Kind = LevelMission::Kind;
using testing::Contains;

/// A real battle, whose waves each test replaces by its own.
class BattleFlowTest : public testing::Test {
protected:
    BattleFlowTest() {
        session_.startBattle(18);
        closeCards();
    }

    void closeCards() {
        session_.wait(1);
        while (!inspect::dialogNames().empty()) session_.pressBack();
    }

    static WaveController& waves() { return *BattleMgr::getInstance()->getWaveController(); }
    static corvane::Game& clock() { return *corvane::Game::getInstance(); }
    static HUDInfo& hud() { return *battle::menu().getHUD(); }
    static std::size_t enemyCount() { return battle::enemies().getEnemies().size(); }

    // Delay and countdown are in milliseconds. A countdown of -1 holds the wave back until it is
    // called.
    static WaveInfo wave(int delay, int countdown, int goblins) {
        WaveInfo made;
        made.delay = delay;
        made.tipDur = countdown;
        made.enemies.resize(goblins);
        for (EnemyInfo& enemy : made.enemies) enemy.name = "Goblin";
        return made;
    }

    static void sendWaves(std::vector<WaveInfo> list) {
        battle::level().waves = std::move(list);
        // The controller has to start over from the new list. With an empty list no enemies are to
        // come, which lets the battle be decided.
        waves().init();
    }

    /// Runs the waves alone, in steps of a tenth of a second.
    static void stepWaves(int steps) {
        while (steps-- > 0) waves().update(0.1001f);
    }

    Session session_{{.profile = "veteran"}};
};

// The wave is due after 1000 + 2000 ms. At 29 steps about 2.9 seconds have passed and nothing has
// come; at 31 steps, about 3.1 seconds, the first goblin is out, and the second follows within two
// more.
TEST_F(BattleFlowTest, AWaveWaitsItsDelayAndCountdownAndSendsOneEnemyAStep) {
    sendWaves({wave(1000, 2000, 2)});
    stepWaves(29);
    EXPECT_EQ(enemyCount(), 0u);
    EXPECT_FALSE(BattleMgr::getInstance()->getBattleStarted());
    stepWaves(2);
    EXPECT_EQ(enemyCount(), 1u);
    EXPECT_TRUE(BattleMgr::getInstance()->getBattleStarted());
    stepWaves(2);
    EXPECT_EQ(enemyCount(), 2u);
    EXPECT_TRUE(waves().getFinished());
}

TEST_F(BattleFlowTest, CallingAWaveAnswersTheTimeSkippedAndARevivalGoesBackOne) {
    sendWaves({wave(0, -1, 1), wave(0, 10000, 1), wave(0, -1, 1)});
    stepWaves(100);
    EXPECT_EQ(enemyCount(), 0u);
    EXPECT_EQ(waves().nextWaveImmediately(), 0);
    stepWaves(42);
    // About 40 of the 42 steps count against the 10000 ms, which leaves near 6000; the tolerance
    // allows for one step more or less.
    EXPECT_NEAR(waves().nextWaveImmediately(), 6000, 110);
    stepWaves(2);
    EXPECT_EQ(waves().getWaveIndex(), 2);

    waves().restartWave();
    stepWaves(1);
    EXPECT_EQ(waves().getWaveIndex(), 1);
    // Two waves had sent one enemy each, and the second wave sends its own again. It does so
    // within one step, without repeating its countdown of 10 seconds.
    EXPECT_EQ(enemyCount(), 3u);
}

// The pause adds nothing and double speed counts twice: 0.4 + 0.2 * 2 = 0.8 seconds is too early,
// and 0.2 * 2 more makes 1.2, past the second.
TEST_F(BattleFlowTest, TheVerdictWaitsASecondOfBattleTime) {
    sendWaves({});
    session_.wait(0.4f);
    clock().pause();
    session_.wait(3);
    clock().resume();
    clock().setGameSpeed(2);
    session_.wait(0.2f);
    EXPECT_EQ(inspect::battleOutcome(), "playing");
    session_.wait(0.2f);
    EXPECT_EQ(inspect::battleOutcome(), "win");
}

TEST_F(BattleFlowTest, TheLastLifeBringsOneOfferOfRevivalAndThenDefeat) {
    battle::menu().reduceLife(99, false);
    session_.wait(0.5f);
    EXPECT_THAT(inspect::dialogNames(), Contains("RevivalLayer"));
    // Going back turns the offer down, and the defeat follows.
    session_.pressBack();
    session_.wait(1);
    EXPECT_EQ(inspect::battleOutcome(), "lose");
}

struct MissionCase {
    const char* name;
    Kind kind;
    int count; ///< of kills, wood or survivors, against a goal of 500
    int lives;
    bool fieldIsCleared;
    const char* outcome;
};

class MissionTest : public BattleFlowTest, public testing::WithParamInterface<MissionCase> {};

TEST_P(MissionTest, IsDecided) {
    const MissionCase& mission = GetParam();
    battle::level().mission = {mission.kind, 500, "Goblin"};
    // The mission is in the level before the menu is initialised, and the case's own figures come
    // after, so that they are the ones in force.
    battle::menu().init();
    battle::menu().setInitialWood(static_cast<float>(mission.count));
    hud().setMissionCount(mission.count);
    hud().setLife(mission.lives);
    if (mission.fieldIsCleared) sendWaves({});
    session_.wait(1.2f);
    EXPECT_EQ(inspect::battleOutcome(), mission.outcome);
}

// The counts 499 and 500 lie on either side of the goal. EnoughKills has no lives left and still
// wins, so a goal reached outweighs them.
INSTANTIATE_TEST_SUITE_P(Missions, MissionTest,
                         testing::Values(MissionCase{"EnoughKills", Kind::Killer, 500, 0, true, "win"},
                                         MissionCase{"OneKillShort", Kind::Killer, 499, 9, true, "lose"},
                                         MissionCase{"EnoughWood", Kind::WoodCollect, 500, 9, true, "win"},
                                         MissionCase{"TooLittleWood", Kind::WoodCollect, 499, 9, true, "lose"},
                                         MissionCase{"NoSurvivor", Kind::ProtectSurvivors, 0, 9, false, "lose"},
                                         MissionCase{"Held", Kind::Defense, 0, 1, true, "win"},
                                         MissionCase{"Overrun", Kind::Defense, 0, 0, false, "lose"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BattleFlowTest, ARestartLeavesNothingOfTheOldBattle) {
    for (int round = 0; round < 20; ++round) {
        // The weak pointer does not keep the old scene alive, so it turns empty only once nothing
        // else holds that scene.
        const engine::WeakPtr<BattleScene> old = &battle::scene();
        sendWaves({wave(0, 0, 3)});
        session_.wait(0.1f);
        BattleMgr::getInstance()->restart();
        session_.wait(0.1f);
        ASSERT_FALSE(old);
        ASSERT_TRUE(session_.isInBattle());
        ASSERT_EQ(enemyCount(), 0u);
    }
}

TEST_F(BattleFlowTest, ARestartThatCannotLoadItsLevelLeavesTheBattle) {
    BattleMgr::getInstance()->replaceBattle("data/levels/none.xml", {}, 18, {});
    session_.wait(1);
    EXPECT_FALSE(session_.isInBattle());
}

TEST_F(BattleFlowTest, WoodManaAndLivesKeepWithinTheirBounds) {
    MenuController& menu = battle::menu();
    menu.setInitialWood(50);
    // Nothing, a negative sum and more than the 50 held are refused; the exact 50 is accepted.
    for (const float refused : {0.0f, -5.0f, 50.5f}) EXPECT_FALSE(menu.spendWood(refused));
    EXPECT_TRUE(menu.spendWood(50));
    EXPECT_EQ(hud().getWood(), 0);

    menu.gainMana(9999, false);
    EXPECT_EQ(hud().getMana(), hud().getManaLimit());
    menu.setMana(-3, false);
    EXPECT_EQ(hud().getMana(), 0);

    // A negative loss adds a life, even above the initial number, whereas mana stops at its limit.
    menu.reduceLife(-1, false);
    EXPECT_EQ(hud().getLife(), hud().getInitialLife() + 1);
    menu.reduceLife(99999, false);
    EXPECT_EQ(hud().getLife(), 0);
}

} // namespace
