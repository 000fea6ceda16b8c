#pragma once

#include "engine/core/Geometry.h"
#include "skills/BufferInterval.h"

/// A timed buffer with a place and a range, which acts at a fixed interval. Each tick is told the time it covers, and
/// the ticks add up to the duration.
class AreaBuffer : public BufferInterval {
public:
    static constexpr float kDefaultInterval = 0.1f;

    using BufferInterval::BufferInterval;
    /// An area that merges with no other and ticks no faster than once a frame.
    AreaBuffer(float duration, float interval);
    void init(const PropertyMap& properties) override;
    void step(float dt) override;

    virtual void triggle(float dt) = 0;

    engine::Vec2 getPos() const { return pos_; }
    void setPos(engine::Vec2 pos) { pos_ = pos; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getInterval() const { return interval_; }
    void setInterval(float interval) { interval_ = interval; }

private:
    float sinceLastTick_ = 0;
    engine::Vec2 pos_;
    float range_ = 0;
    float interval_ = kDefaultInterval;
};
