#pragma once

#include "economy/screens/OfferDialog.h"

/// The weekly sale of crystals, eggs and props, all told by one picture. It closes when the pack is paid for.
class BigGiftLayer final : public OfferDialog {
public:
    static BigGiftLayer* create(GameUILayer* owner) { return engine::withInit(engine::make<BigGiftLayer>(owner)); }
    using OfferDialog::OfferDialog;
    bool init() override;
};

/// Its new-pack variant, which takes the amounts from the configuration and counts down to the end of the sale.
class BigGiftLayerGp final : public OfferDialog {
public:
    static BigGiftLayerGp* create(GameUILayer* owner) { return engine::withInit(engine::make<BigGiftLayerGp>(owner)); }
    using OfferDialog::OfferDialog;
    bool init() override;
};
