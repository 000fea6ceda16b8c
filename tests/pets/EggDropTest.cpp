/*
 * Checks how many pet eggs a battle drops and which of them are kept. Each case enters a level,
 * replaces its waves with 120 goblins, fixes the draw and reports every kill to PetSystem.
 * Progress carries over between calls within a test, so their order matters.
 */
#include <memory>

#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/EnemyInfo.h"
#include "battle/level/LevelInfo.h"
#include "framework/FileStorage.h"
#include "pets/PetChanceMap.h"
#include "pets/PetSystem.h"
#include "support/ProgressTest.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyProto.h"

using namespace engine;

namespace {

class EggDropTest : public ProgressTest {
protected:
    // A bare record is enough, as the goblins are only counted and never fight.
    EggDropTest() { UnitFactory::getInstance()->getRoleProtosMap()["Goblin"] = std::make_unique<EnemyProto>(); }

    /// Plays a level of 120 goblins to its last kill, where the draw gives `generosity`, and answers the eggs dropped.
    static int eggsOf(int levelIndex, int generosity) {
        enterBattle(levelIndex);
        EnemyInfo goblin;
        goblin.name = "Goblin";
        BattleMgr::getInstance()->getLevelInfo()->waves.assign(1, {});
        BattleMgr::getInstance()->getLevelInfo()->waves.front().enemies.assign(120, goblin);

        PetChanceMap chances;
        // With a single entry the draw has just one possible result.
        chances.dropWeights = {{generosity, 1, 1}};
        auto* pets = PetSystem::getInstance();
        pets->setPetChanceMap(chances);
        // Must follow the new waves and chances, since the drops are planned from them.
        pets->initEggDropsIndex();
        for (int kill = 0; kill < 120; ++kill) pets->enemyDie(make<Enemy>());
        return pets->getTotalDropCount();
    }
};

TEST_F(EggDropTest, TheFirstEggComesOnLevelFour) {
    EXPECT_EQ(eggsOf(3, 30), 0);
    EXPECT_EQ(eggsOf(4, 0), 1);
    // The promised egg comes once; a second battle on level 4 gives none.
    EXPECT_EQ(eggsOf(4, 0), 0);
}

TEST_F(EggDropTest, PetsRaiseTheCountAndAReplayHalvesIt) {
    EXPECT_EQ(eggsOf(5, 3), 1);
    BattleMgr::getInstance()->setExtEgg(0.5f);
    EXPECT_EQ(eggsOf(5, 3), 2);
    EXPECT_EQ(eggsOf(50, 3), 1);
    passLevels(1, 5);
    // With the bonus still in force, the replay turns 2 eggs into 1.
    EXPECT_EQ(eggsOf(5, 3), 1);
}

TEST_F(EggDropTest, OnlyTheBattleThatIsWonIsBanked) {
    eggsOf(5, 30);
    eggsOf(6, 6);
    PetSystem::getInstance()->didGetEggsInBattle();
    EXPECT_EQ(eggsOf(LevelAdapter::kWDBossLevel, 30), 0);
    // Only the 2 eggs of level 6 are kept: level 5 was abandoned, and the boss level drops none.
    EXPECT_EQ(FileStorage::getPetEggsCount(), 2);
}

} // namespace
