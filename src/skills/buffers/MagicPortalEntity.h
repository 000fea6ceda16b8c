/*
 * Holds the two ends of a portal pair and the place on the road where travellers go on. The
 * setters have to run before firstTick, which places and sizes the pictures once, whereas step
 * reads the values anew each time.
 */
#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "skills/BufferInterval.h"
#include "skills/Effect.h"

class Enemy;

/// A pair of portals on one road: ordinary ground enemies that walk into the first come out of the second.
class MagicPortalEntity final : public BufferInterval {
public:
    void firstTick() override;
    void step(float dt) override;
    void lastTick() override;

    engine::Vec2 getStartPoint() const { return startPoint_; }
    void setStartPoint(engine::Vec2 startPoint) { startPoint_ = startPoint; }
    engine::Vec2 getEndPoint() const { return endPoint_; }
    void setEndPoint(engine::Vec2 endPoint) { endPoint_ = endPoint; }
    float getRange() const { return range_; }
    // Sizes the pictures and, reduced by a fixed share, the area that catches enemies.
    void setRange(float range) { range_ = range; }
    int getRoadIndex() const { return roadIndex_; }
    void setRoadIndex(int roadIndex) { roadIndex_ = roadIndex; }
    int getPointIndex() const { return pointIndex_; }
    void setPointIndex(int pointIndex) { pointIndex_ = pointIndex; }
    float getDistance() const { return distance_; }
    void setDistance(float distance) { distance_ = distance; }

private:
    void showPassage(Enemy& traveller) const;

    std::array<Effect, 4> pictures_;
    engine::Vec2 startPoint_;
    engine::Vec2 endPoint_;
    float range_ = 0;
    // Goes to moveAlongRoad together with pointIndex_, endPoint_ and distance_, so all four must
    // describe the same exit.
    int roadIndex_ = 0;
    int pointIndex_ = 0; // of the exit
    float distance_ = 0;
};
