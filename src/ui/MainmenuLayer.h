#pragma once

#include "engine/scene/Layer.h"

/// The home screen.
class MainmenuLayer : public engine::Layer {
public:
    static MainmenuLayer* create() { return engine::create<MainmenuLayer>(); }
};
