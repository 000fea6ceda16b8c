#pragma once

#include "ui/NoTouchLayer.h"

enum class DialogType { LockedProp = 0, VideoOffer = 3, VideoReward = 4 };

/// Offers a rewarded video, pays for one, or tells of a locked prop.
class DialogLayer final : public NoTouchLayer {
public:
    static DialogLayer* create(DialogType type, GameUILayer* owner);
};
