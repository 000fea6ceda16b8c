/*
 * Formats a debug line, cuts it to a maximum length and hands it either to the installed callback
 * or to the engine's log. Two atomic flags let isCVLogActive() answer without taking the mutex
 * that guards the callback.
 */
#include "framework/Log.h"

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"
#include "framework/Singleton.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxLineLength = 16380;

struct Receiver : Singleton<Receiver> {
    std::function<void(const char*)> callback;
};

std::atomic<bool> enabled = false;
std::atomic<bool> hasCallback = false;
// Recursive, so that a callback which itself logs can enter cvlogList() again on the same thread
// without deadlock.
std::recursive_mutex receiverMutex;

} // namespace

void setCVLogEnable(bool on) { enabled = on; }

void setCVLogCallback(std::function<void(const char*)> callback) {
    const std::lock_guard lock(receiverMutex);
    hasCallback = callback != nullptr;
    Receiver::getInstance()->callback = std::move(callback);
}

bool isCVLogActive() { return enabled || hasCallback; }

void cvlogList(std::string_view pattern, FormatArgs values) {
    const std::string line = formatList(pattern, values).substr(0, kMaxLineLength);
    const std::lock_guard lock(receiverMutex);
    // Checked again under the lock, as the callback may have been removed since isCVLogActive(),
    // and calling an empty std::function throws.
    if (hasCallback) {
        Receiver::getInstance()->callback((line + '\n').c_str());
    } else {
        engine::log("%s", line.c_str());
    }
}

} // namespace corvane
