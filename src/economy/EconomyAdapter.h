#pragma once

#include "economy/BattleOutcome.h"

/// What a victory pays.
struct BattleRewards {
    int stars = 0;
    int levelCrystals = 0;
    int starCrystals = 0;
    int bonusCrystals = 0;
    int purpleCrystals = 0;

    int blueCrystals() const { return levelCrystals + starCrystals + bonusCrystals; }
};

/// Turns the outcome of a battle into crystals and progress, and prices what can be bought around a battle.
/// The level in question is `LevelTunables::getPreBattleLevel`.
class EconomyAdapter {
public:
    /// Mana refills bought in the running battle.
    static inline int manaUseTimes = 0;

    EconomyAdapter() = delete;

    /// The blue crystals of a first three-star clear of the running battle's level.
    static float getTotalMaxBonus();
    /// The purple crystals that the upgrade from this step costs.
    static int getEquipmentUpgradeCost(int level, int subLevel);
    /// The price of a mana refill in blue crystals.
    static float getManaRecover();
    /// The price of a revival in blue crystals.
    static float getSaveMeCost();

    /// Grants the blue crystals of a defeat and returns them. Call once per battle.
    static int settleOnGameLose(const BattleOutcome& outcome = BattleOutcome::ofRunningBattle());
    /// Grants the rewards of a victory, records the level and returns what was granted. Call once per battle.
    static BattleRewards settleOnGameWin(const BattleOutcome& outcome = BattleOutcome::ofRunningBattle());
};
