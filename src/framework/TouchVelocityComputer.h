#pragma once

#include <deque>

#include "engine/core/Geometry.h"

/// Where a finger was, and when.
struct TouchEvent {
    /// A sample taken now, by the wall clock.
    static TouchEvent now(engine::Vec2 position);

    double time = 0; ///< seconds
    engine::Vec2 position;
};

/// The speed of a finger, from its last three samples.
class TouchVelocityComputer {
public:
    void addTouchEvent(const TouchEvent& event);
    /// Points per second; zero until there are three samples.
    engine::Vec2 computeVelocity() const;
    void reset() { events_.clear(); }
    const std::deque<TouchEvent>& getTouchEvents() const { return events_; }

private:
    std::deque<TouchEvent> events_;
};
