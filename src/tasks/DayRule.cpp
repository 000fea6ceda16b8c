/*
 * Decides whether a stored day is past by comparing it with today in the form that was stored, day
 * of the year or whole date.
 */
#include "tasks/DayRule.h"

#include <chrono>

namespace {

constexpr int kLargestClockCorrection = 7;
constexpr int kLastDayOfYear = 365;

bool isDayOfYear(int storedDay) { return storedDay >= 0 && storedDay <= kLastDayOfYear; }

/// Today in the form that the stored day has.
int todayAsStored(int storedDay, const std::tm& now) { return isDayOfYear(storedDay) ? now.tm_yday : calendarDay(now); }

} // namespace

int calendarDay(const std::tm& local) {
    const std::chrono::sys_days newYear = std::chrono::year(1900 + local.tm_year) / 1 / 1;
    return static_cast<int>(newYear.time_since_epoch().count()) + local.tm_yday;
}

bool isNewDay(int storedDay, const std::tm& now) {
    if (storedDay == kNoDay) return true;
    const int today = todayAsStored(storedDay, now);
    // With 364 stored in an old save, 2 January (1) gives 363, above 7, so the day is new; 100
    // against 95 gives 5 and is not.
    return today > storedDay || storedDay - today > kLargestClockCorrection;
}

bool isSameDay(int storedDay, const std::tm& now) {
    return storedDay != kNoDay && storedDay == todayAsStored(storedDay, now);
}
