/*
 * Checks what a finished battle pays. Each win or loss is settled through EconomyAdapter, and the
 * returned stars and crystals, and often the wallet too, are compared with fixed numbers. Progress
 * carries over within a test, so the order of calls matters: a level already won pays less the
 * next time. The last two tests cover the mana price and the wallet's refusals.
 */
#include "arena/RankListAdapter.h"
#include "economy/BattleOutcome.h"
#include "economy/CrystalManager.h"
#include "economy/EconomyAdapter.h"
#include "framework/Notifications.h"
#include "support/ProgressTest.h"
#include "ui/campaign/LevelTunables.h"

namespace {

using testing::FieldsAre;

class SettlementTest : public ProgressTest {
protected:
    // The level is set before settling, because a win can move it on: after level 1 it reads 2.
    static BattleRewards win(const BattleOutcome& outcome) {
        LevelTunables::setPreBattleLevel(outcome.levelIndex);
        return EconomyAdapter::settleOnGameWin(outcome);
    }
    // Full life is 100, so the life passed in reads as a percentage.
    static BattleRewards win(int level, int lifeOf100) {
        return win({.levelIndex = level, .life = lifeOf100, .initialLife = 100});
    }
    static int lose(const BattleOutcome& outcome) {
        LevelTunables::setPreBattleLevel(outcome.levelIndex);
        return EconomyAdapter::settleOnGameLose(outcome);
    }
};

TEST_F(SettlementTest, AFirstWinPaysInFullAndAReplayASixth) {
    EXPECT_THAT(win(1, 90), FieldsAre(3, 98, 50, 10, 3));
    EXPECT_EQ(LevelTunables::getPreBattleLevel(), 2);
    restart();
    EXPECT_EQ(std::pair(blue(), purple()), std::pair(158, 3));

    // Each blue part is divided by six and rounded down on its own: 98, 50 and 10 become 16, 8 and
    // 1, or 25 together.
    EXPECT_THAT(win(1, 90), FieldsAre(3, 16, 8, 1, 0));
    EXPECT_EQ(std::pair(blue(), purple()), std::pair(158 + 25, 3));
}

TEST_F(SettlementTest, EachStarOfALevelPaysOnePurpleCrystalOnce) {
    // Only stars above the level's best so far pay, so one star after two leaves the total at 2.
    for (const auto& [life, stars, total] : {std::tuple(49, 1, 1), {50, 2, 2}, {82, 2, 2}, {1, 1, 2}, {83, 3, 3}}) {
        EXPECT_EQ(win(1, life).stars, stars) << life;
        EXPECT_EQ(purple(), total) << life;
    }
}

TEST_F(SettlementTest, EndlessStarsFollowTheWaves) {
    EXPECT_EQ(win({.levelIndex = 106, .waveIndex = 19, .score = 500}).stars, 0);
    EXPECT_FALSE(LevelTunables::isPassedLevel(106));
    EXPECT_THAT(win({.levelIndex = 106, .waveIndex = 99, .score = 0}), FieldsAre(2, 0, 0, 0, 2));

    RankListAdapter::setEndlessBestRecord(1, 200, 9000, 1);
    // Wave 99 already paid for two stars, so only the third pays purple here. The blue part rounds
    // down twice: 1666, then 833.
    EXPECT_THAT(win({.levelIndex = 106, .waveIndex = 136, .score = 500}), FieldsAre(3, 6665 / 4 / 2, 0, 0, 1));
}

TEST_F(SettlementTest, ExpeditionStarsFollowTheMission) {
    using enum BattleOutcome::Goal;
    // One life of twenty still earns three stars, because the goal decides and not the life left.
    EXPECT_THAT(win({.levelIndex = 91, .life = 1, .initialLife = 20, .goal = ReachCount}),
                FieldsAre(3, 601, 385, 63, 3));
    EXPECT_EQ(win({.levelIndex = 92, .goal = SaveSurvivors, .missionCount = 6, .missionTargetCount = 10}).stars, 2);
}

TEST_F(SettlementTest, AnArenaWinPaysOnePurpleCrystal) {
    EXPECT_THAT(win(10000, 1), FieldsAre(3, 0, 0, 0, 1));
    EXPECT_EQ(LevelTunables::getPreBattleLevel(), 10000);
}

TEST_F(SettlementTest, ADefeatPaysForTheWavesReached) {
    EXPECT_EQ(lose({.levelIndex = 1, .waveIndex = 5, .waveCount = 10}), 19);
    passLevels(1, 1);
    EXPECT_EQ(lose({.levelIndex = 1, .waveIndex = 5, .waveCount = 10}), 8);
    EXPECT_EQ(lose({.levelIndex = 91, .waveIndex = 5, .waveCount = 10}), 0);
    EXPECT_EQ(lose({.levelIndex = 10000, .waveIndex = 5, .waveCount = 10}), 0);
    EXPECT_EQ(lose({.levelIndex = 1}), 0);
    EXPECT_EQ(blue(), 27);
}

TEST_F(SettlementTest, OnlyTheArenaRaisesThePriceOfEachManaRefill) {
    EconomyAdapter::manaUseTimes = 2;
    for (const auto& [level, price] :
         {std::pair(10, 70), {50, 270}, {93, 200}, {106, 100}, {1000, 200}, {10000, 350}}) {
        LevelTunables::setPreBattleLevel(level);
        EXPECT_EQ(EconomyAdapter::getManaRecover(), price) << level;
    }
}

TEST_F(SettlementTest, TheWalletRefusesAnOverdraftWhole) {
    auto* wallet = CrystalManager::getInstance();
    wallet->addCoin(CrystalType::Blue, 3);
    // Listening starts after the deposit, so heard_ holds just the accepted spend and shows that
    // the refused calls post nothing.
    listenTo({Notify::kUpdateBlueCrystal, Notify::kUpdatePurpleCrystal});
    EXPECT_FALSE(wallet->addCoin(CrystalType::Blue, -5));
    EXPECT_FALSE(wallet->addCoin(CrystalType::Purple, 10, true));
    EXPECT_TRUE(wallet->canAfford(CrystalType::Blue, -3));
    EXPECT_TRUE(wallet->addCoin(CrystalType::Blue, -3, true));
    EXPECT_THAT(heard_, testing::ElementsAre(Notify::kUpdateBlueCrystal));
}

} // namespace
