/*
 * Formats log lines and hands them, like reports of missing content, to sinks that the host may
 * set or replace. One lock covers both sinks and stays held while a sink runs.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct Sinks {
    // Recursive, because a sink that logs or reports in turn takes the lock again on its own
    // thread.
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> line;
    std::function<void(std::string_view, std::string_view)> missing;
};

/// Never destroyed: other static objects log as they end.
Sinks& sinks() {
    static Sinks& instance = *new Sinks;
    return instance;
}

} // namespace

void log(const char* format, ...) {
    const std::lock_guard lock(sinks().mutex);
    if (!sinks().line) return;
    va_list arguments, again;
    va_start(arguments, format);
    va_copy(again, arguments);
    // The first pass only measures and uses up its argument list, hence the copy for the second. A
    // formatting error gives a negative length, which becomes an empty line.
    std::string line(std::max(0, std::vsnprintf(nullptr, 0, format, arguments)), '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, again);
    va_end(again);
    va_end(arguments);
    sinks().line(line);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(sinks().mutex);
    sinks().line = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(sinks().mutex);
    if (sinks().missing) sinks().missing(kind, name);
}

void setMissingSink(std::function<void(std::string_view, std::string_view)> sink) {
    const std::lock_guard lock(sinks().mutex);
    sinks().missing = std::move(sink);
}

} // namespace engine
