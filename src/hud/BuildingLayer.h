#pragma once

#include "engine/scene/Layer.h"

/// The ring of towers to build that opens on an empty build site.
class BuildingLayer : public engine::Layer {
public:
    static BuildingLayer* create() { return engine::create<BuildingLayer>(); }

    /// Whether the ring opened.
    bool displayPortal(int portalIndex);
    void step(float dt);
};
