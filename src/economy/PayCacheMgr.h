#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"

struct PayOrder {
    std::string productId;
    int paySource = 0;

    /// Announces the order as paid.
    void post() const;
};

/// Holds the orders that are paid while the game is still loading, in the store, so that they outlive a crash.
class PayCacheMgr : public Singleton<PayCacheMgr> {
public:
    /// Replaces the held orders with the stored ones.
    void init();
    void addPayOrder(const std::string& productId, int paySource);
    /// Stores the held orders without flushing.
    void save() const;
    /// Announces every held order as paid and forgets it.
    void pay();

private:
    std::vector<PayOrder> orders_;
};
