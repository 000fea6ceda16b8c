#pragma once

#include <string>

#include "battle/UnitTypes.h"
#include "tasks/AchievementName.h"

class Hero;
class Role;

/// The hooks by which a battle advances achievements. Nothing counts in the intro battle or in an arena fight.
class AchievementAdapter {
public:
    AchievementAdapter() = delete;

    static bool isFinished(AchievementName name);

    static void enemyKilledBy(const Role* enemy, HurtBy hurtBy);
    static void enemyDie(const Role* enemy);
    static void enemyFreezed();

    static void callSolider();
    static void useProp();
    static void findWood() {}

    static void heroShow(const Hero* hero);
    static void heroBeenEaten(const Hero* hero);
    static void heroLevelUp(const Hero* hero);
    /// `distance` is the hero's total in this battle.
    static void heroMoveDis(const std::string& hero, float distance);
    static void petShow();

    static void buildTower();
    static void towerDestroyed();
    static void deployMine();
    /// The royal wizard's captive was freed.
    static void saveMilkSister();
};
