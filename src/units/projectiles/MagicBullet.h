#pragma once

#include "units/projectiles/Bullet.h"

/// A bolt of magic that homes on its target, faster and faster.
class MagicBullet final : public Bullet {
public:
    static constexpr char kName[] = "magicBullet";

    enum Style { kTower = 0, kBright = 1, kWitch = 2, kWizard = 3, kPale = 4, kDragon = 5, kDragonSplash = 6 };

    MagicBullet() { Bullet::setOriginSpeed(250); }

    void born() override;
    /// Also points the bolt at its aim point again.
    void setOriginSpeed(float speed) override;

private:
    void step(float dt) override;
    void showImpact(const Unit* victim) const;

    float hitRadius_ = 0;
};
