#pragma once

#include "skills/BufferInterval.h"

/// Regeneration: heals a role until it is whole or is hurt again. Its maker sets the duration.
class RecoverHP final : public BufferInterval {
public:
    static RecoverHP* createWithPointPerSecond(float points) { return engine::make<RecoverHP>(points, 0.0f); }
    static RecoverHP* createWithPercentPerSecond(float percent) { return engine::make<RecoverHP>(0.0f, percent); }
    RecoverHP(float points, float percent)
        : BufferInterval(BufferUniqueType::RecoverHP), pointPerSecond_(points), percentPerSecond_(percent) {}

    void step(float dt) override;

    float getPointPerSecond() const { return pointPerSecond_; }
    void setPointPerSecond(float pointPerSecond) { pointPerSecond_ = pointPerSecond; }
    float getPercentPerSecond() const { return percentPerSecond_; }
    void setPercentPerSecond(float percentPerSecond) { percentPerSecond_ = percentPerSecond; }
    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }

private:
    float pointPerSecond_ = 0;
    float percentPerSecond_ = 0; // of maximum health
    float delay_ = 4;            // the role must have gone unhurt for longer than this
};
