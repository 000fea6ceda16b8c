#pragma once

#include "ui/NoTouchLayer.h"

/// The week of login bonuses.
class DailyBonusLayer final : public NoTouchLayer {
public:
    static DailyBonusLayer* create(GameUILayer* owner);
};
