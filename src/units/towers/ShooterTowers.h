#pragma once

#include "units/towers/Tower.h"

/// Lobs an arrow at the point where its target is going to be.
class BunkerTower final : public Tower {
public:
    bool attack() override;
};

/// Fires a homing shot.
class ShooterTower final : public Tower {
public:
    bool attack() override;
};

/// The foundation of a shooter, which shows a pulsing hammer until it is built on.
class ShooterBase final : public Tower {
public:
    void born() override;
};
