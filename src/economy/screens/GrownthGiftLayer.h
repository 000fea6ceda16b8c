#pragma once

#include "economy/screens/OfferDialog.h"

class ListView;
struct GrownthGiftInfo;

/// Sells the growth gift, and pays out its rows as the campaign advances. Its two variants differ in their poster.
class GrownthGiftDialog : public OfferDialog {
public:
    using OfferDialog::OfferDialog;
    bool init() override;

private:
    void fillRow(engine::Node* cell, int row);
    void onClaimGrownthGift(const GrownthGiftInfo& gift);

    ListView* list_ = nullptr;
};

/// The variant whose poster is all one picture.
class GrownthGiftLayer final : public GrownthGiftDialog {
public:
    static GrownthGiftLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<GrownthGiftLayer>(owner));
    }
    using GrownthGiftDialog::GrownthGiftDialog;
    bool init() override;
};

/// The new-pack variant, which writes its texts and price on the poster.
class GrownthGiftLayerGp final : public GrownthGiftDialog {
public:
    static GrownthGiftLayerGp* create(GameUILayer* owner) {
        return engine::withInit(engine::make<GrownthGiftLayerGp>(owner));
    }
    using GrownthGiftDialog::GrownthGiftDialog;
    bool init() override;
};
