#pragma once

#include "engine/scene/Layer.h"

/// The victory screen.
class GameWinLayer : public engine::Layer {
public:
    static GameWinLayer* create() { return engine::create<GameWinLayer>(); }
};
