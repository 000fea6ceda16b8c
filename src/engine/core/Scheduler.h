#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// Takes the seconds since its last call, or nothing.
using Tick = Callback<float>;

/// Calls functions each frame, at an interval, or once. A call is known by its target (any address) and a key;
/// scheduling the same pair again replaces it. Nodes have shorthands that also tidy up after them.
class Scheduler {
public:
    /// An interval of 0 means every frame. While `*active` is false the call's time stands still.
    void schedule(const void* target, std::string_view key, float interval, Tick tick, const bool* active = nullptr);
    void scheduleOnce(const void* target, std::string_view key, float delay, Tick tick, const bool* active = nullptr);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, std::string_view key) const;

    /// Runs a task on the main thread in a coming frame. Any thread may call it.
    void post(std::function<void()> task);

    /// What is scheduled during a frame is first called in the next.
    void update(float dt);
    /// Forgets every call and every posted task, which belong to a game that has ended. Not within a frame.
    void clear();

private:
    struct Timer {
        const void* target;
        std::string key;
        float interval;
        Tick tick;
        const bool* active;
        bool once = false;
        float elapsed = 0;
        bool ended = false;
    };

    void runPostedTasks();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
