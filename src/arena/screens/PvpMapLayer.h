#pragma once

#include "ui/GameUILayer.h"

/// The arena's lobby.
class PvpMapLayer final : public GameUILayer {
public:
    static PvpMapLayer* create();
};
