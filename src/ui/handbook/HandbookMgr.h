#pragma once

#include <string>

#include "framework/Singleton.h"
#include "ui/handbook/UnitType.h"

/// Rates the properties of units for the handbook, and remembers which pets the player has ever owned.
class HandbookMgr : public Singleton<HandbookMgr> {
public:
    /// Marks every owned pet as met and flushes the store.
    void init();

    /// A text key such as "handbook_high", a text to show as it is, or empty where the unit has no such property.
    std::string getUnitPropertyDes(UnitType type, UnitPropertyType property, float value) const;

    void setPetUnlockStatus(const std::string& name, int level, int subLevel, bool unlocked);
    /// Whether the kind was met at that level, with any sub-level.
    bool getPetUnlockStatus(const std::string& name, int level) const;
};
