#pragma once

#include "ui/NoTouchLayer.h"

/// Offers the largest pack of blue or purple crystals to a player who is short of them.
class BuyMaxCrystalDialog final : public NoTouchLayer {
public:
    static BuyMaxCrystalDialog* create(GameUILayer* owner, bool blue);
    using NoTouchLayer::NoTouchLayer;
    bool init(bool blue);
};
