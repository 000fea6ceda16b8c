#pragma once

#include "units/projectiles/Bullet.h"

/// A straight shot that homes on a random point near its target's middle. Style 0 is a gun shot, any other an arrow.
class GunBullet final : public Bullet {
public:
    static constexpr char kName[] = "gunBullet";

    GunBullet();

    void born() override;
    bool attack() override;

    /// A critical shot shows the mark over its target; the shooter has raised its damage already.
    bool getIsCritHit() const { return isCritHit_; }
    void setIsCritHit(bool critical) { isCritHit_ = critical; }

private:
    void step(float dt) override;

    bool isCritHit_ = false;
    float halfLength_ = 0;
    engine::Vec2 aimJitter_;
};
