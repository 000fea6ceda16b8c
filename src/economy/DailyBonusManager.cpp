/*
 * Works out from the stored time of the last claim whether a bonus is due and where the streak
 * stands. `showDailyBonusLayer` fetches the time and `updateStatus` compares it with the last
 * claim; `recordClaim` then stores the claim under that same time. Ask before claiming: after
 * `init` the time is 0, and a claim stored as 0 reads as no claim at all.
 */
#include "economy/DailyBonusManager.h"

#include "app/StatManager.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/SysUtil.h"
#include "tasks/DayRule.h"

using namespace corvane;

namespace {

constexpr char kLastLoginKey[] = "dailybonus_last_login_time";
constexpr char kStreakKey[] = "dailybonus_continous_count";
constexpr char kFirstLoginKey[] = "dailybonus_first_login_time";

int calendarDay(int time) { return calendarDay(SysUtil::localTime(time)); }

} // namespace

void DailyBonusManager::init(const std::string& userId) {
    userId_ = userId;
    currentTime_ = 0;
    todayIndex_ = 0;
    isReceivedToday_ = false;
}

bool DailyBonusManager::showDailyBonusLayer() {
    if (!StatManager::getInstance()->isValid()) return false;
    currentTime_ = StatManager::getInstance()->getCurrentTimeStamp();
    updateStatus();
    return !isReceivedToday_;
}

void DailyBonusManager::updateStatus() {
    const int lastClaim = getLastLoginTime();
    cvlog("lastLoginTime=%d", lastClaim);

    todayIndex_ = 0;
    isReceivedToday_ = false;
    // A claim later than the current time cannot be counted from, so it is dropped and the bonus
    // is due at index 0.
    if (lastClaim == 0 || lastClaim > currentTime_) {
        setLastLoginTime(0);
        return;
    }

    // Compares calendar days, not elapsed seconds. It cannot be negative here in the normal
    // course, since later claims were sorted out above.
    const int daysSince = calendarDay(currentTime_) - calendarDay(lastClaim);
    if (daysSince == 0) {
        // The stored count already includes today's claim.
        todayIndex_ = getContinuousLoginCount();
        isReceivedToday_ = true;
    } else if (daysSince == 1) {
        // Three claimed days give index 3; after the eighth, 8 % 8 is 0 and the streak starts
        // over.
        todayIndex_ = getContinuousLoginCount() % kStreakLength;
    } else {
        setLastLoginTime(0);
        setContinuousLoginCount(0);
    }
}

void DailyBonusManager::recordClaim(int day) {
    setLastLoginTime(currentTime_);
    setContinuousLoginCount(day);
    ++currentTime_;
    isReceivedToday_ = true;
}

int DailyBonusManager::getLastLoginTime() const { return CVUserDefault::getEncryptIntForKey(kLastLoginKey, 0); }

void DailyBonusManager::setLastLoginTime(int time) { CVUserDefault::setEncryptIntForKey(kLastLoginKey, time); }

int DailyBonusManager::getContinuousLoginCount() const { return CVUserDefault::getEncryptIntForKey(kStreakKey, 0); }

void DailyBonusManager::setContinuousLoginCount(int count) { CVUserDefault::setEncryptIntForKey(kStreakKey, count); }

int DailyBonusManager::getFirstDayLoginTime() const { return CVUserDefault::getEncryptIntForKey(kFirstLoginKey, 0); }

void DailyBonusManager::setFirstDayLoginTime(int time) { CVUserDefault::setEncryptIntForKey(kFirstLoginKey, time); }
