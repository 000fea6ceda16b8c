#pragma once

#include "units/projectiles/Bullet.h"

/// Fire that falls from above the field onto its aim point, hurts those around it and may leave the ground burning.
class FireRainBullet final : public Bullet {
public:
    static constexpr char kName[] = "fireRainBullet";

    FireRainBullet();

    void born() override;
    bool attack() override;

    /// Of the burning ground; without a positive duration there is none.
    float getBurnDamagePPS() const { return burnDamagePerSecond_; }
    void setBurnDamagePPS(float damage) { burnDamagePerSecond_ = damage; }
    float getBurnDuration() const { return burnDuration_; }
    void setBurnDuration(float seconds) { burnDuration_ = seconds; }
    /// Of the burning ground and the scorch mark. The impact's own range is fixed.
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float range) { damageRange_ = range; }

private:
    void step(float dt) override;
    void scorchGround() const;

    float burnDamagePerSecond_ = 0;
    float burnDuration_ = 0;
    float damageRange_ = 60;
};
