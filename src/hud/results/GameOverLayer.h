#pragma once

#include "engine/scene/Layer.h"

/// The defeat screen.
class GameOverLayer : public engine::Layer {
public:
    static GameOverLayer* create() { return engine::create<GameOverLayer>(); }
};
