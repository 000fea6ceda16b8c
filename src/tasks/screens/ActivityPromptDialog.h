#pragma once

#include "economy/screens/OfferDialog.h"

enum class ActivityPromptType { HappyWeekend = 0, HappyMixPetTime = 1, ExtDrop = 2 };

/// Announces a running activity with its picture.
class ActivityPromptDialog final : public OfferDialog {
public:
    /// Each is cleared by the first prompt of its kind, which so shows once in a run.
    static inline bool isShowShopDiscount = true;
    static inline bool isShowPetMix = true;
    static inline bool isShowExpDrop = true;

    static ActivityPromptDialog* create(GameUILayer* owner, ActivityPromptType type);
    using OfferDialog::OfferDialog;
    bool init(ActivityPromptType type);
};
