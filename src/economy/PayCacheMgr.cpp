/*
 * Keeps paid orders in a queue in memory and mirrors it as a JSON list under one preference key.
 * Adding an order changes only the queue, so it reaches the store with the next save. Paying out
 * works from the front: an order leaves the queue, the shorter list is stored, and only then is
 * the order announced.
 */
#include "economy/PayCacheMgr.h"

#include <ranges>

#include "engine/core/NotificationCenter.h"
#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/StoredRecords.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kStoreKey[] = "pay_cache_json_content";

} // namespace

void PayOrder::post() const {
    postNotification(Notify::kPaidOk, Value::Dictionary{{"productId", productId}, {"paySource", paySource}});
}

void PayCacheMgr::init() {
    orders_.clear();
    const std::string text = CVUserDefault::getStringForKey(kStoreKey);
    const json::Value stored = json::parse(text);
    if (!stored) return;

    for (const auto& entry : stored.items()) {
        PayOrder order;
        double source = 0;
        // The source is read both as an integer and as a double, and the two must agree, so an
        // entry with 2.5 is dropped instead of being cut to 2.
        if (entry.read("productId", order.productId) && entry.read("paySource", order.paySource) &&
            entry.read("paySource", source) && source == order.paySource) {
            orders_.push_back(std::move(order));
        }
    }
    cvlog("PayCacheMgr::init : \r\n%s", text);
}

void PayCacheMgr::addPayOrder(const std::string& productId, int paySource) {
    if (!productId.empty()) orders_.push_back({productId, paySource});
}

void PayCacheMgr::save() const {
    // Loading accepts an entry whose id is present but empty, so such orders are filtered out here
    // as well as in `addPayOrder`.
    auto named = orders_ | std::views::filter([](const PayOrder& order) { return !order.productId.empty(); });
    const std::string text = storeJsonList(kStoreKey, named, [](const PayOrder& order) {
        return json::Object().add("productId", order.productId).add("paySource", order.paySource);
    });
    if (!text.empty()) cvlog("PayCacheMgr::save():\r\n%s", text);
}

void PayCacheMgr::pay() {
    // The number of rounds is fixed beforehand. An order that a listener caches again goes to the
    // back and waits for the next call, where a loop until empty might never end.
    for (std::size_t left = orders_.size(); left > 0; --left) {
        // A grant flushes the store, which must by then no longer list the order.
        const PayOrder order = std::move(orders_.front());
        orders_.erase(orders_.begin());
        save();

        if (order.productId.empty()) {
            cvlog("PayCacheMgr::pay() productId is empty!");
        } else {
            order.post();
        }
    }
}
