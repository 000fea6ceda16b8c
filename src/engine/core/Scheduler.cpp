/*
 * Keeps timers in a list and runs those that are due on each `update`, then the tasks posted from
 * any thread. Unscheduling only marks a timer as ended; `update` removes it at its close, so a
 * tick may schedule and unschedule freely while the list is walked.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::schedule(const void* target, std::string_view key, float interval, Tick tick, const bool* active) {
    unschedule(target, key);
    timers_.push_back(std::make_unique<Timer>(Timer{target, std::string(key), interval, std::move(tick), active}));
}

void Scheduler::scheduleOnce(const void* target, std::string_view key, float delay, Tick tick, const bool* active) {
    schedule(target, key, delay, std::move(tick), active);
    // Relies on `schedule` adding the new timer at the end, behind the replaced one that is still
    // listed.
    timers_.back()->once = true;
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    for (auto& timer : timers_) timer->ended |= timer->target == target && timer->key == key;
}

void Scheduler::unscheduleAll(const void* target) {
    for (auto& timer : timers_) timer->ended |= timer->target == target;
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return std::ranges::any_of(
        timers_, [&](const auto& timer) { return !timer->ended && timer->target == target && timer->key == key; });
}

void Scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Scheduler::update(float dt) {
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        // Timers are held by pointer, so this reference survives a tick that makes the list grow.
        Timer& timer = *timers_[i];
        if (timer.ended || (timer.active && !*timer.active)) continue;
        timer.elapsed += dt;
        if (timer.elapsed < timer.interval) continue;
        // Marked before the call, so that the tick can schedule the same key again without its new
        // timer being ended.
        timer.ended = timer.once;
        // Time beyond the interval is passed on but not carried over: with an interval of 0.5 and
        // frames of 0.2, the third frame calls with 0.6 and counting restarts at 0.
        timer.tick(std::exchange(timer.elapsed, 0));
    }
    runPostedTasks();

    // A function's captures may unschedule others as they go, so they go before the list is closed up.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i]->ended) timers_[i]->tick = nullptr;
    }
    // Tests the function and not `ended`: a timer ended by the loop above after its turn still
    // holds its captures, and waits for the next frame.
    std::erase_if(timers_, [](const auto& timer) { return !timer->tick; });
}

void Scheduler::clear() {
    // Out of the lists first, as what the calls hold may unschedule others when it goes.
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    const auto timers = std::exchange(timers_, {});
}

void Scheduler::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    // Run without the lock, so a task may post another, which then waits for the next `update`.
    for (auto& task : tasks) task();
}

} // namespace engine
