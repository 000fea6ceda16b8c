#pragma once

#include <map>
#include <string>

#include "engine/core/NotificationCenter.h"
#include "framework/Singleton.h"

/// Where a real-money purchase starts, and where a paid order turns into its grant.
class PayAdapter : public Singleton<PayAdapter> {
public:
    /// The preference, set by any payment, that makes the result screens show fewer adverts.
    static constexpr char kReduceAdsKey[] = "reduce_fullscreen_ad";

    /// Builds the channel's product table and starts listening for paid orders.
    void registerPayListener();

    /// Hands the product to the payment service, unless it is an owned hero or the day's limit is spent.
    void pay(const std::string& productId);
    /// Grants a paid order, or caches it while the game is still loading.
    void payCallBack(const engine::Value& order);
    /// Grants the cached orders. Switch the cache off first.
    void doPayByCache();
    /// Counts a payment towards the daily limit.
    void addPayMoneyCount(const std::string& productId);

    /// What the international stores charge; 0 for an unknown product.
    static float priceInDollars(const std::string& productId);
    /// The sum of all payments; kept only in builds with the new gift packs.
    float getTotalSpent() const;
    float productPrice(const std::string& productId) const;
    /// What a product is, as the store names it (a pack by its crystals), in the player's language; empty for an
    /// unknown product.
    std::string productName(const std::string& productId) const;
    /// What a product costs, with the currency's sign; 0 for one that the store does not sell.
    std::string productPriceText(const std::string& productId) const;
    /// The grant index of a product; -1 when it is not sold on this channel.
    int formateString(const std::string& productId) const;
    /// The product of a grant index; empty when there is none.
    std::string formateIndex(int index) const;

    bool getCacheEnable() const { return cacheEnable_; }
    void setCacheEnable(bool enable) { cacheEnable_ = enable; }

    /// Pretends that the smallest blue pack was paid for.
    void testPay();

private:
    void addToTotalSpent(const std::string& productId);

    std::map<std::string, int> products_;
    bool cacheEnable_ = false;
    engine::Subscription paidOrders_;
};
