#pragma once

#include "ui/GameUILayer.h"

/// The handbook of towers, enemies and pets.
class HandBookLayer final : public GameUILayer {
public:
    static HandBookLayer* create();
};
