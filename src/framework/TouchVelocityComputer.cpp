/*
 * Keeps a sliding window of samples and averages the speed between its oldest and newest.
 */
#include "framework/TouchVelocityComputer.h"

#include "engine/platform/Platform.h"

using namespace engine;

namespace {

constexpr std::size_t kSampleCount = 3;

} // namespace

TouchEvent TouchEvent::now(Vec2 position) { return {platform::wallClockMicroseconds() / 1e6, position}; }

void TouchVelocityComputer::addTouchEvent(const TouchEvent& event) {
    events_.push_back(event);
    if (events_.size() > kSampleCount) events_.pop_front();
}

Vec2 TouchVelocityComputer::computeVelocity() const {
    if (events_.size() < kSampleCount) return {};
    // Subtracts as `double` before narrowing, since a `float` cannot hold seconds since the epoch
    // finely enough. Equal or backward times give zero velocity.
    const float seconds = events_.back().time - events_.front().time;
    return seconds > 0 ? (events_.back().position - events_.front().position) / seconds : Vec2();
}
