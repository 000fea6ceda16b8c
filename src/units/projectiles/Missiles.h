#pragma once

#include "units/projectiles/Blast.h"
#include "units/projectiles/Bullet.h"

/// What the two missiles share: a smoke trail at the tail, and a blast among the enemies that scorches the ground.
class Rocket : public Bullet {
protected:
    void placeTrailAtTail() const;
    void explode(Blast blast, float explosionScale, float decalScale, const std::string& sound);
};

/// The flying fort's missile. It follows a curve with random bends, whose end moves with the target. Any style but 0
/// is bigger and slower, with a wider blast.
class Missile final : public Rocket {
public:
    static constexpr char kName[] = "missile";

    Missile();

    void born() override;
    bool attack() override;
    /// Of the missile and of its trail.
    void setZOrder(int z);

    bool getIsCritHit() const { return isCritHit_; }
    void setIsCritHit(bool critical) { isCritHit_ = critical; }

private:
    void step(float dt) override;
    void drawBends();
    /// Relative to the start point, as the bends are.
    engine::Vec2 curveAt(float t) const;

    engine::Vec2 bend1_;
    engine::Vec2 bend2_;
    engine::Vec2 aimJitter_;
    float halfWidth_ = 0;
    float elapsed_ = 0;
    float duration_ = 2;
    float acceleration_ = 0;
    bool isCritHit_ = false;
};

/// A missile that rises, circles until it points at its target, and dives. When it has no target, it takes the enemy
/// that has walked furthest.
class MissileBullet final : public Rocket {
public:
    static constexpr char kName[] = "missileBullet";
    static constexpr float RISE_HEIGHT = 60;

    MissileBullet() { setOriginSpeed(400); }

    void born() override;
    bool attack() override;

    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float range) { damageRange_ = range; }

private:
    enum class Phase { Rising, Turning, Diving, Arrived };
    enum class Tracking { Kept, Switched, Lost };

    void step(float dt) override;
    void rise(float distance, float dt);
    void turn(float distance);
    void dive(float distance);
    Tracking track();

    float damageRange_ = 0;
    Phase phase_ = Phase::Rising;
    float heading_ = -90; ///< a node rotation; this one points up
    float turnStep_ = 0;
    float turned_ = 0;
    int reversals_ = 0;
};
