/*
 * Keeps a buffer's time and decides when its work is done and undone. startWithTarget() arms the
 * first tick, the first step() spends its whole frame on that tick, later steps only add up time
 * until isDone() holds, and stop() runs the last tick before the base class's own stop().
 */
#include "skills/BufferInterval.h"

#include <algorithm>
#include <limits>

#include "skills/Targets.h"

BufferInterval::BufferInterval(BufferUniqueType unique, float duration) : Buffer(unique) { setDuration(duration); }

void BufferInterval::init(const PropertyMap& properties) { duration_ = properties.getFloat("duration", -1); }

bool BufferInterval::initWithDuration(float duration) {
    // With a plain 0, isDone() would hold at once; epsilon is passed only by the next step that
    // adds time.
    duration_ = duration == 0 ? std::numeric_limits<float>::epsilon() : duration;
    elapsed_ = 0;
    firstTickPending_ = true;
    return true;
}

bool BufferInterval::setDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    return duration > 0;
}

void BufferInterval::startWithTarget(int unitId) {
    Buffer::startWithTarget(unitId);
    elapsed_ = 0;
    firstTickPending_ = true;
}

void BufferInterval::step(float dt) {
    if (!firstTickPending_) {
        elapsed_ += dt;
        return;
    }
    firstTick();
    firstTickPending_ = false;
    elapsed_ = 0;
}

void BufferInterval::stop() {
    lastTick();
    Buffer::stop();
}

bool BufferInterval::refrehBuffer(Buffer* newcomer) {
    const auto* timed = dynamic_cast<BufferInterval*>(newcomer);
    if (!timed) return false;
    const bool longer = timed->duration_ > duration_;
    if (longer) duration_ = timed->duration_;
    // The clock restarts even for a shorter newcomer: 3 seconds met by 1 stay 3, counted from
    // zero, and the answer is false. The first tick does not run again.
    elapsed_ = 0;
    return longer;
}

Unit* BufferInterval::shownUnit() const { return shown(battle::unit(getTarget())); }
Role* BufferInterval::shownRole() const { return shown(battle::role(getTarget())); }
Unit* BufferInterval::livingUnit() const { return alive(shownUnit()); }
Role* BufferInterval::livingRole() const { return alive(shownRole()); }
