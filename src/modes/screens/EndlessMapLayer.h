#pragma once

#include "ui/GameUILayer.h"

/// The map of the endless mode.
class EndlessMapLayer final : public GameUILayer {
public:
    static EndlessMapLayer* create();
};
