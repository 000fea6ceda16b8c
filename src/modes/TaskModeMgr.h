#pragma once

#include "framework/Singleton.h"
#include "tasks/DayRule.h"

/// The energy of the expedition mode: a fight takes one, and each day by the server's clock sets it back to one.
class TaskModeMgr : public Singleton<TaskModeMgr> {
public:
    /// What one energy costs, and what three do, in purple crystals.
    static int getPriceOfOne();
    static int getPriceOfSome();

    /// Reads the saved state.
    void init();
    /// Does not flush.
    void saveEnergyInfos() const;
    void refreshEnergyNumInNewDay();

    int getEnergyNum() const { return energyNum_; }
    /// Fights need no energy.
    bool isEnergyMax() const { return isEnergyMax_; }
    /// Neither saves. The amount may be negative.
    void addEnergyNum(int amount) { energyNum_ += amount; }
    void clearEnergyNum() { energyNum_ = 0; }

private:
    int energyNum_ = 0;
    bool isEnergyMax_ = false;
    int lastLoginYDay_ = kNoDay;
};
