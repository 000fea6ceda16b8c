/*
 * Keeps one start time per tag in a map shared by all callers; setting the device's clock between
 * start and reading shifts the result.
 */
#include "framework/TimeProfile.h"

#include <unordered_map>

#include "engine/platform/Platform.h"

using namespace engine::platform;

namespace corvane {
namespace {

std::unordered_map<std::string, std::int64_t> startMicroseconds;

} // namespace

void TimeProfile::reset(const std::string& tag) { startMicroseconds[tag] = wallClockMicroseconds(); }

long TimeProfile::deltaInMS(const std::string& tag) {
    const auto start = startMicroseconds.find(tag);
    return (wallClockMicroseconds() - (start == startMicroseconds.end() ? 0 : start->second)) / 1000;
}

int TimeProfile::minInMS(const std::string& tag) {
    const auto start = startMicroseconds.find(tag);
    if (start == startMicroseconds.end()) return -1;
    // The start is cut to whole seconds before subtracting, and the division drops any unfinished
    // minute.
    return static_cast<int>((wallClockSeconds() - start->second / 1'000'000) / 60);
}

} // namespace corvane
