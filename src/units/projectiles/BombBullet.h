#pragma once

#include "units/projectiles/LobbedBomb.h"

/// A cannon shell or a catapult's stone. A tenth of a second after it bursts, its blast hurts everyone in its range.
class BombBullet final : public LobbedBomb {
public:
    static constexpr char kName[] = "bombBullet";
    static constexpr float kFlyTime = 0.8f;

    enum Style {
        kCannon = 0,
        kBomblet = 1,
        kArtillery = 2,
        kHeavyArtillery = 3,
        kSuperCannon = 4,
        kHeavySuperCannon = 5,
        kStunBomb = 6,
        kFireBomb = 7,
        kStone = 8,
    };

    /// Where the target's feet will be when the shell comes down.
    static engine::Vec2 leadAim(const Unit& target) { return target.getPosition() + target.getVelocity() * kFlyTime; }

    BombBullet() { flyTime_ = kFlyTime; }

    void born() override;
    bool attack() override;

    float getMaxDamage() const { return maxDamage_; }
    void setMaxDamage(float damage) { maxDamage_ = damage; }
    /// The blast does not read it: its rim takes a share of the maximum.
    float getMinDamage() const { return minDamage_; }
    void setMinDamage(float damage) { minDamage_ = damage; }

private:
    void turnInFlight(float) override { turnNode(velocity_); }

    float maxDamage_ = 0;
    float minDamage_ = 0;
};
