#pragma once

#include "ui/GameUILayer.h"

/// The crystal shop.
class ShopLayer final : public GameUILayer {
public:
    /// Opens on the blue tab or the purple one; `shortToast` first says that the player is short of those crystals.
    static ShopLayer* create(bool blueTab, bool shortToast);
};
