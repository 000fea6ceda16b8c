#pragma once

#include "units/projectiles/Bullet.h"

/// A projectile thrown on a timed arc at a point, not at a unit. It bursts, by `attack`, on the first falling step
/// that brings it no closer to the aim point.
class LobbedBomb : public Bullet {
public:
    /// The arc still passes through the aim point.
    void setGravity(float gravity) override;
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float range) { damageRange_ = range; }

protected:
    void step(float dt) final;
    /// Turns the node after a step of the flight.
    virtual void turnInFlight(float /*dt*/) {}
    /// A step for the sequence of a delayed blast: it runs the hit callback and ends the bomb, if that is still there.
    engine::Action* finishAction() const;

private:
    float damageRange_ = 0;
    float closestDistance_ = kNever;
    bool hasBurst_ = false;
};
