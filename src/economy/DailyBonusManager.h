#pragma once

#include <string>

#include "framework/Singleton.h"

/// Tracks the login streak of up to eight days: whether today's bonus is still due, and which day today is.
class DailyBonusManager : public Singleton<DailyBonusManager> {
public:
    static constexpr int kStreakLength = 8;

    void init(const std::string& userId);

    /// Whether the bonus is due now; never without a valid server time.
    bool requestDailyBonus() { return showDailyBonusLayer(); }
    bool showDailyBonusLayer();
    /// Works out today's place in the streak from the last claim, and forgets a streak that is broken.
    void updateStatus();
    /// Notes that the bonus of a streak day, counted from 1, was granted.
    void recordClaim(int day);

    /// How many days of the streak were claimed before today.
    int getTodayIndex() const { return todayIndex_; }
    bool isReceivedToday() const { return isReceivedToday_; }

    int getLastLoginTime() const;
    void setLastLoginTime(int time);
    int getContinuousLoginCount() const;
    void setContinuousLoginCount(int count);
    int getFirstDayLoginTime() const;
    void setFirstDayLoginTime(int time);

private:
    std::string userId_;
    /// The server time at which the bonus was last asked for.
    int currentTime_ = 0;
    int todayIndex_ = 0;
    bool isReceivedToday_ = false;
};
