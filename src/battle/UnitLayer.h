#pragma once

#include "engine/scene/Layer.h"

/// Holds the nodes of all units and effects, and draws those further up the screen first. The z-orders 2 to 6 are
/// one band that is sorted together; every other z-order is a band of its own.
class UnitLayer final : public engine::Layer {
public:
    static UnitLayer* create() { return engine::create<UnitLayer>(); }

    void reorderChildren() { childrenNeedSorting_ = true; }
    void sortAllChildren() override;
};
