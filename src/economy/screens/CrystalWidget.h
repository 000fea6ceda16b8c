#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// The two crystal balances in the top right corner of a screen. They follow the wallet by themselves.
class CrystalWidget final : public engine::Node {
public:
    /// The counters alone.
    static CrystalWidget* create();
    /// With a shop button that calls the function.
    static CrystalWidget* create(std::function<void()> onShop);
    /// With a shop button that opens the crystal shop.
    static CrystalWidget* createWithShopButton();

    bool init(std::function<void()> onShop);

private:
    void addCounters(float x, float labelX);
};
