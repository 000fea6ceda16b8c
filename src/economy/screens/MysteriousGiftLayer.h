#pragma once

#include "economy/screens/OfferDialog.h"
#include "framework/StringTunables.h"

namespace engine {
class SkeletonAnimation;
}

/// Sells the mysterious gift, and opens every one that is paid for: at once, or when the dialog is next shown.
class MysteriousGiftDialog : public OfferDialog {
public:
    using OfferDialog::OfferDialog;
    void onEnter() override;

protected:
    struct Variant {
        const char* skeletonFile;
        const char* timeKey;
        FntName baseBonusFont;
        int (*secondsLeft)();
    };

    bool initStage(const Variant& variant);
    /// The node keeps its own scale.
    template <class T>
    T* attachToBone(T* node, const char* bone, float scale) {
        hang(node, bone, scale);
        return node;
    }
    virtual bool canBuy() const { return true; }
    /// Returns the prize.
    virtual int openGift() = 0;

private:
    void hang(engine::Node* node, const char* bone, float scale);
    void addPrizes(FntName baseBonusFont);
    /// Shrinks a text that hangs on one bone until its letters keep below the picture on another, as a name under its
    /// portrait.
    void keepUnder(engine::Label* text, const char* textBone, const engine::Sprite* picture,
                   const char* pictureBone) const;
    void hasBuyGift();
    void reveal(int prize);

    engine::SkeletonAnimation* skeleton_ = nullptr;
    engine::RefPtr<engine::Label> resultLabel_;
    engine::RefPtr<engine::Sprite> heroIcon_;
    /// A dialog that opened a gift on entering stays to show it, even when the offer is over.
    bool outlastsOffer_ = false;
};

/// The variant that is on sale, without limit, on the player's first day.
class MysteriousGiftLayer final : public MysteriousGiftDialog {
public:
    static MysteriousGiftLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<MysteriousGiftLayer>(owner));
    }
    using MysteriousGiftDialog::MysteriousGiftDialog;
    bool init() override;

private:
    int openGift() override;
};

/// The new-pack variant: three days for each hero on offer, and ten gifts at most.
class MysteriousGiftLayerGp final : public MysteriousGiftDialog {
public:
    static MysteriousGiftLayerGp* create(GameUILayer* owner) {
        return engine::withInit(engine::make<MysteriousGiftLayerGp>(owner));
    }
    using MysteriousGiftDialog::MysteriousGiftDialog;
    bool init() override;

private:
    bool canBuy() const override;
    int openGift() override;

    engine::Label* payCountLabel_ = nullptr;
};
