/*
 * Works out how many videos are left, and whether one may play now, from two settings: the time of
 * the last one and a count.
 */
#include "host/VideoStock.h"

#include <cstdlib>

#include "engine/platform/Platform.h"

using namespace engine::platform;

namespace videoStock {
namespace {

constexpr char kLastTimeKey[] = "video_last_time";
constexpr char kCountKey[] = "video_count";
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::int64_t lastTime() { return std::strtoll(getSetting(kLastTimeKey).c_str(), nullptr, 10); }

// Days are blocks of 86400 seconds of the wall clock; a count from another block reads as 0.
int takenToday() {
    const bool sameDay = lastTime() / kSecondsPerDay == wallClockSeconds() / kSecondsPerDay;
    return sameDay ? std::atoi(getSetting(kCountKey).c_str()) : 0;
}

} // namespace

int leftToday() { return std::max(0, kPerDay - takenToday()); }

// The distance is absolute, so a clock set far back does not hold videos up until it catches up.
bool isReady() { return leftToday() > 0 && std::abs(wallClockSeconds() - lastTime()) >= kRestSeconds; }

void takeOne() {
    // The count goes first, while the old time still stands: yesterday's 5 becomes 1, where the
    // other order would give 6.
    setSetting(kCountKey, std::to_string(takenToday() + 1));
    setSetting(kLastTimeKey, std::to_string(wallClockSeconds()));
}

} // namespace videoStock
