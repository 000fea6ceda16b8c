#pragma once

#include "units/projectiles/Bullet.h"

/// A homing flask that slows its target and poisons it for its whole attack. Any style but 0 has yellow trails.
class AlchemistBullet final : public Bullet {
public:
    static constexpr char kName[] = "alchemistBullet";

    AlchemistBullet();

    void born() override;
    /// Runs the hit callback even when the target is gone.
    bool attack() override;
    /// Has no effect on a flask.
    void setOffsetY(float) {}

    /// Of the slow and the poison; without a positive time there is neither.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

private:
    void step(float dt) override;

    float duration_ = 0;
    float percent_ = 0;
    float reach_ = 0;
};
