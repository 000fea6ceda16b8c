#pragma once

#include "ui/NoTouchLayer.h"

enum class ActivityPromptType { HappyWeekend = 0, HappyMixPetTime = 1, ExtDrop = 2 };

/// Announces a running activity.
class ActivityPromptDialog final : public NoTouchLayer {
public:
    /// Cleared by the first prompt for extra drops, which so shows once in a run.
    static inline bool isShowExpDrop = true;
    /// The same for the prompt for better odds in composing pets.
    static inline bool isShowPetMix = true;

    static ActivityPromptDialog* create(GameUILayer* owner, ActivityPromptType type);
};
