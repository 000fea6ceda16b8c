#pragma once

#include "ui/NoTouchLayer.h"

/// The running activities and the inbox.
class ActivityAndMessageLayer final : public NoTouchLayer {
public:
    static ActivityAndMessageLayer* create(GameUILayer* owner);
};
