/*
 * Holds the state of a one-shot trap: numbers read from properties, an armed flag and the clock
 * that runs once it is set.
 */
#pragma once

#include "skills/AreaBuffer.h"
#include "skills/Effect.h"

/// A buried mine. A ground enemy within its range arms it, and after a delay it blows up.
class Mine final : public AreaBuffer {
public:
    void init(const PropertyMap& properties) override;
    void firstTick() override;
    void triggle(float dt) override;
    void lastTick() override;

    float getDamage() const { return damage_; }
    // Has no effect on a blast already under way, because explode copies the damage and its range.
    void setDamage(float damage) { damage_ = damage; }
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float damageRange) { damageRange_ = damageRange; }
    float getExplosionDelay() const { return explosionDelay_; }
    void setExplosionDelay(float explosionDelay) { explosionDelay_ = explosionDelay; }
    bool getFlipX() const { return flipX_; }
    void setFlipX(bool flipX) { flipX_ = flipX; }

private:
    void arm();
    void explode();

    Effect mouse_;
    bool armed_ = false;
    // Seconds counted since arming; the arming tick itself adds nothing.
    float sinceArmed_ = 0;
    float damage_ = 0;
    float damageRange_ = 0;
    float explosionDelay_ = 0.5f;
    bool flipX_ = false;
};
