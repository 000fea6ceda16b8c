#pragma once

#include <string>

/// Remembers which units the player has met and, in a battle, introduces a new one with a popup that pauses the game.
class HandbookAdapter {
public:
    /// The tag of the battle scene's layer that stacks the open popups. The last one to close removes it and resumes.
    static constexpr int kPopupContainerTag = 1230;

    HandbookAdapter() = delete;

    static bool isPetUnLocked(const std::string& name);
    static bool isHeroUnLocked(const std::string& name);
    static bool isEnemyUnLocked(const std::string& name);
    static bool isTowerUnLocked(const std::string& name);

    static void unlockPet(const std::string& name);
    static void unlockHero(const std::string& name);
    static void unlockEnemy(const std::string& name);
    /// Unlocks the towers that the running level brings.
    static void unlockTower();
    /// Unlocks the towers that the level of that index brings.
    static void unlockTowersOf(int levelIndex);

    static void petShow(const std::string& name);
    static void heroShow(const std::string& name);
    static void enemyShow(const std::string& name);
    /// Introduces the running level's towers, on every visit. True when a popup was opened.
    static bool towerShow();
};
