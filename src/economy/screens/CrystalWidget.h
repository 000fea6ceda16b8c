#pragma once

#include <functional>

#include "engine/Forward.h"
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

    bool initWithCallBack(std::function<void()> onShop);
    bool initWithNoCallBack();

    void updateBlueCrystal();
    void updatePurpleCrystal();

private:
    void addCounters(float x, float labelX);

    engine::Label* blueLabel_ = nullptr;
    engine::Label* purpleLabel_ = nullptr;
};
