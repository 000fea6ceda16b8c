/*
 * Gathers frame times into ticks of at least `interval_` and passes each tick the time it covers.
 */
#include "skills/AreaBuffer.h"

#include <algorithm>

namespace {

constexpr float kShortestInterval = 0.016f;

} // namespace

AreaBuffer::AreaBuffer(float duration, float interval) : interval_(std::max(interval, kShortestInterval)) {
    initWithDuration(duration);
}

void AreaBuffer::init(const PropertyMap& properties) {
    BufferInterval::init(properties);
    range_ = properties.getFloat("range");
    pos_ = engine::parseVec2(properties.getString("pos"));
}

void AreaBuffer::step(float dt) {
    if (firstTickPending_) {
        // The base class handles the first step, whose time is not counted towards a tick.
        BufferInterval::step(dt);
        sinceLastTick_ = 0;
    } else {
        sinceLastTick_ += dt;
    }

    if (sinceLastTick_ >= interval_) {
        triggle(sinceLastTick_);
        elapsed_ += sinceLastTick_;
        sinceLastTick_ = 0;
    } else if (elapsed_ + sinceLastTick_ >= duration_) {
        // The last tick covers just the remainder. With an interval of 0.1, a duration of 0.19 and
        // frames of 0.04, the first tick covers 0.12 and the last 0.07.
        triggle(getTimeLeft());
        elapsed_ = duration_;
    }
}
