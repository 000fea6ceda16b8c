#pragma once

#include "engine/scene/Layer.h"

/// The ring of actions that opens on a built tower.
class UpgradeLayer : public engine::Layer {
public:
    static UpgradeLayer* create() { return engine::create<UpgradeLayer>(); }

    /// Whether the ring opened.
    bool displayPortal(int portalIndex);
};
