#pragma once

#include "ui/GameUILayer.h"

/// The world boss's lobby.
class WorldBossMapLayer final : public GameUILayer {
public:
    static WorldBossMapLayer* create();
};
