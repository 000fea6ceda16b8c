#pragma once

#include "economy/screens/OfferDialog.h"

/// The two discounted crystal packs of the weekend, each sold once. It closes when both are bought or time is up.
class CrazyDiscountLayer final : public OfferDialog {
public:
    static CrazyDiscountLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<CrazyDiscountLayer>(owner));
    }
    using OfferDialog::OfferDialog;
    bool init() override;
};
