#pragma once

#include "economy/screens/OfferDialog.h"

/// Names a hero's price and asks whether to buy. It closes without waiting for the payment.
class BuyHeroDialog final : public NoTouchLayer {
public:
    static BuyHeroDialog* create(GameUILayer* owner, const std::string& hero);
    using NoTouchLayer::NoTouchLayer;
    bool init(const std::string& hero);
};

/// Takes its place while the hero is on sale with an award. The activity's poster is the buy button.
class HeroBuyWithAwardDialog final : public OfferDialog {
public:
    static HeroBuyWithAwardDialog* create(GameUILayer* owner, const std::string& hero);
    using OfferDialog::OfferDialog;
    bool init(const std::string& hero);
};
