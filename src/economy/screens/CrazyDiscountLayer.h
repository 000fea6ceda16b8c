#pragma once

#include "ui/NoTouchLayer.h"

/// The limited-time crystal discount.
class CrazyDiscountLayer final : public NoTouchLayer {
public:
    static CrazyDiscountLayer* create(GameUILayer* owner);
};
