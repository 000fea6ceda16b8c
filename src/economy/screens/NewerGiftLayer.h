#pragma once

#include "economy/screens/OfferDialog.h"

/// The starter offer: one of two packs of crystals, side by side. It closes when either is paid for.
class NewerGiftLayer final : public OfferDialog {
public:
    static NewerGiftLayer* create(GameUILayer* owner) { return engine::withInit(engine::make<NewerGiftLayer>(owner)); }
    using OfferDialog::OfferDialog;
    bool init() override;
};

/// Its new-pack variant, which sells the first pack alone, and only on the player's first day.
class NewerGiftLayerGp final : public OfferDialog {
public:
    static NewerGiftLayerGp* create(GameUILayer* owner) {
        return engine::withInit(engine::make<NewerGiftLayerGp>(owner));
    }
    using OfferDialog::OfferDialog;
    bool init() override;
};
