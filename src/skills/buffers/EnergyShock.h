#pragma once

#include <set>

#include "engine/core/Geometry.h"
#include "skills/BufferInterval.h"
#include "skills/Effect.h"

/// A wave that runs back along a road and hurts each enemy it passes once. It ends after its distance, at the start of
/// the road, or before a wormhole.
class EnergyShock final : public BufferInterval {
public:
    EnergyShock() : BufferInterval(BufferUniqueType::None, kEndless) {}

    void firstTick() override;
    void step(float dt) override;
    void lastTick() override;

    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    float getDistance() const { return distance_; }
    void setDistance(float distance) { distance_ = distance; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float damageRange) { damageRange_ = damageRange; }
    int getRoadIndex() const { return roadIndex_; }
    void setRoadIndex(int roadIndex) { roadIndex_ = roadIndex; }
    int getPointIndex() const { return pointIndex_; }
    void setPointIndex(int pointIndex) { pointIndex_ = pointIndex; }

private:
    /// True on reaching the point.
    bool advanceTo(engine::Vec2 point, float dt);
    void hurtNewcomers();

    Effect wave_;
    bool risen_ = false;
    int lastPointIndex_ = 0;
    engine::Vec2 position_;
    float travelled_ = 0;
    std::set<int> hitIds_;
    float damage_ = 0;
    float distance_ = 0;
    float speed_ = 0;
    float damageRange_ = 0;
    int roadIndex_ = 0;
    int pointIndex_ = 0; // where it starts
};
