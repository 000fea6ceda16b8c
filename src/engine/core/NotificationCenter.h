#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace engine {

/// Takes the payload, or nothing.
using Observer = Callback<const Value&>;

/// One observer's place in a `NotificationCenter`. It ends when this object does.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();
    explicit operator bool() const { return entry_ != nullptr; }

private:
    friend class NotificationCenter;
    struct Entry;

    std::shared_ptr<Entry> entry_;
};

/// Delivers named notifications at once, in the order of subscription. An observer may post, subscribe and
/// unsubscribe; one that subscribes during a delivery does not get that delivery. For the main thread only.
class NotificationCenter {
public:
    /// Told of each "post", "subscribe" and "unsubscribe".
    using Trace = void (*)(const char* verb, std::string_view name);

    static NotificationCenter* getInstance();

    [[nodiscard]] Subscription subscribe(std::string_view name, Observer observer);
    void post(std::string_view name, const Value& payload = {});
    void setTrace(Trace trace) { trace_ = trace; }

private:
    std::map<std::string, std::vector<std::shared_ptr<Subscription::Entry>>, std::less<>> entries_;
    int deliveries_ = 0;
    Trace trace_ = nullptr;
};

/// Shorthands for the shared centre. A node has `observe` for the subscriptions that end with it.
void postNotification(std::string_view name, const Value& payload = {});
[[nodiscard]] Subscription subscribe(std::string_view name, Observer observer);

} // namespace engine
