#pragma once

#include "ui/GameUILayer.h"

/// The pets screen.
class PetLayer final : public GameUILayer {
public:
    static PetLayer* create();
};
