#pragma once

#include <set>

#include "engine/core/Geometry.h"
#include "skills/BufferInterval.h"

/// A lightning that jumps from enemy to enemy around its first victim. Its target is the enemy it stands on.
class LightningChainBuffer final : public BufferInterval {
public:
    LightningChainBuffer() : BufferInterval(BufferUniqueType::None, kEndless) {}

    /// Runs again whenever a jump lands.
    void firstTick() override {
        if (!jump()) setValid(false);
    }

    float getMaxNum() const { return maxNum_; }
    void setMaxNum(float maxNum) { maxNum_ = maxNum; }
    float getMaxRange() const { return maxRange_; }
    void setMaxRange(float maxRange) { maxRange_ = maxRange; }
    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    float getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(float frameInterval) { frameInterval_ = frameInterval; }

private:
    bool jump();
    void fireLaser(const Unit& from, const Unit& to);

    engine::Vec2 origin_;
    std::set<int> hitIds_;
    float maxNum_ = 0;
    float maxRange_ = 0;
    float damage_ = 0;
    float frameInterval_ = 0;
};
