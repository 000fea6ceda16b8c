/*
 * Tests how achievement counters grow, stop, are claimed and are ordered for display, with a small
 * achievement list written as test data. Events go in through the adapter or the crystal manager,
 * and results are read back from the preferences or from AchievementTunables; a restart between
 * the two shows that a claim was stored.
 */
#include "battle/LevelAdapter.h"
#include "economy/CrystalManager.h"
#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "support/ProgressTest.h"
#include "tasks/AchievementAdapter.h"
#include "tasks/AchievementName.h"
#include "tasks/AchievementTunables.h"
#include "units/enemies/Enemy.h"

using namespace corvane;
using namespace engine;

namespace {

using enum AchievementName;

class AchievementTest : public ProgressTest {
protected:
    AchievementTest() {
        std::string list;
        // HardStars is the last index, so the list has an entry for each achievement; number 20
        // needs one event, the others ten.
        for (int index = 0; index <= static_cast<int>(HardStars); ++index) {
            list += format(R"(<achievement title="a%d" request="%d"/>)", index, index == 20 ? 1 : 10);
        }
        writeData("achievement.xml", "<root>" + list + "</root>");
        restart();
    }

    static int count(AchievementName name) { return KslPrefs::getAchievement(format("a%d", name)); }
    static void kill(int enemies) {
        while (enemies-- > 0) AchievementAdapter::enemyDie(make<Enemy>());
    }
};

TEST_F(AchievementTest, ACounterStopsAtItsTargetAndIsClaimedOnce) {
    // Spending 8 leaves the three crystal counters short of 10; 5 more would make 13, which is cut
    // to 10, and all three can then be claimed.
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, 100);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, -8);
    EXPECT_EQ(AchievementTunables::canRecieveCount(), 0);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, -5);
    EXPECT_EQ(count(CrystalsSpent1), 10);
    EXPECT_EQ(AchievementTunables::canRecieveCount(), 3);

    AchievementTunables::pickedAndSave(CrystalsSpent2);
    restart();
    EXPECT_EQ(AchievementTunables::canRecieveCount(), 2);
}

TEST_F(AchievementTest, TheDisplayOrderLeavesTheIndicesAlone) {
    AchievementTunables::setValue(HardStars, 10);
    AchievementTunables::setValue(TowersBuilt, 10);
    AchievementTunables::diplaySort();
    // Sorting has moved the two finished ones to the front, yet this update must still find Kills1
    // by its index.
    AchievementTunables::updateAndSave(Kills1, -4);

    EXPECT_EQ(AchievementTunables::getAchievementInfo(0)->index, TowersBuilt);
    EXPECT_EQ(AchievementTunables::getAchievementInfo(1)->index, HardStars);
    EXPECT_EQ(AchievementTunables::getAchievementInfo(2)->value, 4);
}

TEST_F(AchievementTest, TheArenaDoesNotCount) {
    for (const int level : {LevelAdapter::kPVPLevel, LevelAdapter::kPVPEditLevel, 5}) {
        enterBattle(level);
        AchievementAdapter::buildTower();
        AchievementAdapter::useProp();
    }
    EXPECT_EQ(count(TowersBuilt), 1);
    EXPECT_EQ(count(PropsUsed), 2);
}

TEST_F(AchievementTest, AKillStreakMustFitItsWindow) {
    enterBattle(5);
    // The two hundreds are 10 seconds apart and do not count together; the last 101 kills fall
    // within 9 seconds and do.
    kill(100);
    wait(10);
    kill(100);
    EXPECT_FALSE(AchievementAdapter::isFinished(ShortKillStreak));
    wait(9);
    kill(1);
    EXPECT_TRUE(AchievementAdapter::isFinished(ShortKillStreak));
}

} // namespace
