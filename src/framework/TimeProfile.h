#pragma once

#include <string>

namespace corvane {

/// Named stopwatches on the wall clock.
class TimeProfile {
public:
    static void reset(const std::string& tag);
    /// An unknown tag counts from the epoch.
    static long deltaInMS(const std::string& tag);
    /// Whole minutes, despite the name; -1 for an unknown tag.
    static int minInMS(const std::string& tag);
};

} // namespace corvane
