#pragma once

#include "engine/scene/Layer.h"

/// The dialog over a paused battle.
class PauseLayer : public engine::Layer {
public:
    /// Its place on the battle scene.
    static constexpr int kZOrder = 11;
    static constexpr int kTag = 1239230;

    static PauseLayer* create() { return engine::create<PauseLayer>(); }
};
