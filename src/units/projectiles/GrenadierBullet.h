#pragma once

#include "units/projectiles/LobbedBomb.h"

/// A spinning grenade, whose blast hurts enemies only. Any style but 0 is the bomb man's.
class GrenadierBullet final : public LobbedBomb {
public:
    static constexpr char kName[] = "grenadierBullet";
    static constexpr float kFlyTime = 0.6f;

    GrenadierBullet() { flyTime_ = kFlyTime; }

    void born() override;
    bool attack() override;

private:
    void turnInFlight(float dt) override;
};
