/*
 * Drives the clock of an action and the endless repeat. A step turns elapsed seconds into progress
 * from 0 to 1 for seek, while RepeatForever steps its inner action directly and starts it over
 * when it is done.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    firstTick_ = true;
    cancelled_ = false;
}

void Action::step(float dt) {
    if (!std::exchange(firstTick_, false)) elapsed_ += dt;
    seek(duration_ > 0 ? std::min(elapsed_ / duration_, 1.0) : 1.0);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (cancelled_ || !inner_->isDone()) return;
    const float duration = inner_->getDuration();
    const float overrun = inner_->getElapsed() - duration;
    inner_->startWithTarget(target_);
    // fmod cannot divide by 0, so an inner action of no duration runs once a step.
    if (duration <= 0) return;
    // Spends the first tick, which ignores time: at duration 1 and elapsed 1.25, the new round
    // reaches 0.25.
    inner_->step(0);
    // An action that only waits for the next frame must not be finished twice in this one.
    if (!cancelled_) inner_->step(std::fmod(std::max(overrun, 0.0f), duration));
}

void RepeatForever::cancel() {
    Action::cancel();
    inner_->cancel();
}

Action* RepeatForever::clone() const {
    auto* inner = inner_->clone();
    return inner ? make<RepeatForever>(inner) : nullptr;
}

Action* RepeatForever::reverse() const {
    auto* inner = inner_->reverse();
    return inner ? make<RepeatForever>(inner) : nullptr;
}

} // namespace engine
