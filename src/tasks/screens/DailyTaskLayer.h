#pragma once

#include "ui/NoTouchLayer.h"

/// Today's tasks.
class DailyTaskLayer final : public NoTouchLayer {
public:
    static DailyTaskLayer* create(GameUILayer* owner);
};
