/*
 * Keeps the task mode's energy and the day of its last refresh as JSON in the preferences, and
 * resets the energy when a new day begins; init must run before the refresh.
 */
#include "modes/TaskModeMgr.h"

#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "framework/Json.h"
#include "framework/KslPrefs.h"

int TaskModeMgr::getPriceOfOne() { return GlobalConfig::getInstance()->getIntValue("task_limit_one_time_cost"); }

int TaskModeMgr::getPriceOfSome() { return GlobalConfig::getInstance()->getIntValue("task_limit_some_times_cost"); }

void TaskModeMgr::init() {
    const json::Value stored = json::parse(KslPrefs::getTaskEnergyInfos());
    energyNum_ = stored.getInt("energyNum");
    lastLoginYDay_ = stored.getInt("lastLoginYDay", kNoDay);
    isEnergyMax_ = stored.getString("isEnergyMax") == "true";
}

void TaskModeMgr::saveEnergyInfos() const {
    json::Object stored;
    stored.add("energyNum", energyNum_).add("lastLoginYDay", lastLoginYDay_);
    stored.add("isEnergyMax", isEnergyMax_ ? "true" : "false");
    KslPrefs::setTaskEnergyInfos(stored.str());
}

void TaskModeMgr::refreshEnergyNumInNewDay() {
    const auto* clock = StatManager::getInstance();
    const std::tm now = clock->getCurrentDateTime();
    // Without a valid clock the day can't be told, so nothing changes.
    if (isEnergyMax_ || !clock->isValid() || !isNewDay(lastLoginYDay_, now)) return;
    // The energy is set to 1, not raised by 1. Storing the day with it keeps a second call on the
    // same day from resetting it again.
    energyNum_ = 1;
    lastLoginYDay_ = calendarDay(now);
    saveEnergyInfos();
}
