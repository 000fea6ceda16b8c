/*
 * Keeps a list of observers for each name and calls them in turn on a post. The centre and the
 * `Subscription` share each entry: the `Subscription` marks it as ended, and the centre skips it
 * from then on. Ended entries leave the list at a later `subscribe` to the same name, outside any
 * delivery.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

struct Subscription::Entry {
    std::string name;
    Observer observer;
    // Copied on subscribing, so a later `setTrace` does not change who hears of the "unsubscribe".
    NotificationCenter::Trace trace = nullptr;
    // A count and not a flag, since an observer that posts may be called again before its first
    // call returns.
    int running = 0;
    bool ended = false;

    /// The observer's captures go as soon as it has ended and is not in the middle of a call.
    void tidy() {
        if (ended && running == 0) observer = nullptr;
    }
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (&other == this) return *this;
    reset();
    entry_ = std::move(other.entry_);
    return *this;
}

void Subscription::reset() {
    const auto entry = std::move(entry_);
    if (!entry) return;
    if (entry->trace) entry->trace("unsubscribe", entry->name);
    entry->ended = true;
    entry->tidy();
}

NotificationCenter* NotificationCenter::getInstance() {
    static auto* instance = new NotificationCenter; // outlives every static subscriber
    return instance;
}

Subscription NotificationCenter::subscribe(std::string_view name, Observer observer) {
    if (trace_) trace_("subscribe", name);
    auto& entries = entries_[std::string(name)];
    // During a delivery nothing may be erased, as `post` walks the list by index.
    if (deliveries_ == 0) std::erase_if(entries, [](const auto& entry) { return entry->ended; });
    Subscription subscription;
    subscription.entry_ = std::make_shared<Subscription::Entry>(
        Subscription::Entry{.name = std::string(name), .observer = std::move(observer), .trace = trace_});
    entries.push_back(subscription.entry_);
    return subscription;
}

void NotificationCenter::post(std::string_view name, const Value& payload) {
    if (trace_) trace_("post", name);
    const auto found = entries_.find(name);
    if (found == entries_.end()) return;
    ++deliveries_;
    // The count is fixed first, which leaves out observers added on the way. They may move the
    // list's storage, but not the entry itself, so `entry` stays valid.
    for (std::size_t i = 0, count = found->second.size(); i < count; ++i) {
        auto& entry = *found->second[i];
        if (entry.ended) continue;
        ++entry.running;
        entry.observer(payload);
        --entry.running;
        entry.tidy();
    }
    --deliveries_;
}

void postNotification(std::string_view name, const Value& payload) {
    NotificationCenter::getInstance()->post(name, payload);
}

Subscription subscribe(std::string_view name, Observer observer) {
    return NotificationCenter::getInstance()->subscribe(name, std::move(observer));
}

} // namespace engine
