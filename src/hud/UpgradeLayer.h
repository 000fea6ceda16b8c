#pragma once

#include "engine/scene/Layer.h"

class Tower;

/// The ring of actions that opens on a built tower.
class UpgradeLayer : public engine::Layer {
public:
    static UpgradeLayer* create() { return engine::create<UpgradeLayer>(); }

    /// Whether the ring opened.
    bool displayPortal(int portalIndex);
    void step(float dt);
    bool displayTower(Tower* tower);
    /// Whether the ring is open, or a rally point is being chosen.
    bool displaying() const;
};
