#pragma once

#include "engine/scene/Layer.h"

/// The offer to go on after the last life is lost.
class RevivalLayer : public engine::Layer {
public:
    static RevivalLayer* create() { return engine::create<RevivalLayer>(); }
};
