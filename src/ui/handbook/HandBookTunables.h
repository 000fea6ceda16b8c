#pragma once

#include <string>

#include "ui/handbook/UIUnit.h"

/// The handbook's table of enemies and towers. Enemies that the player has met come first, in the order of meeting;
/// towers keep the order of the file. Unknown names and indices answer null, false or the empty text.
class HandBookTunables {
public:
    HandBookTunables() = delete;

    static void init();

    static int getEnemySize();
    static int getTowerSize();
    static const UIUnit* getUnit(const std::string& name);
    static const UIEnemy* getEnemy(int index);
    static const UITower* getTower(int index);
    static std::string getUnitName(const std::string& name);

    static bool isEnemyUnlock(int index);
    static bool isEnemyUnlock(const std::string& name);
    /// Marks an enemy as met, leaving the flush to whoever saves next.
    static void saveEnemyUnlock(const std::string& name);
    /// Marks the enemy at a list position as met and flushes the store.
    static void saveEnemyUnlock(int index);

    static void sort();
};
