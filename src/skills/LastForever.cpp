/*
 * Hands start, steps and ticks on to the inner buffer and restarts it whenever its time is up.
 */
#include "skills/LastForever.h"

void LastForever::startWithTarget(int unitId) {
    BufferInterval::startWithTarget(unitId);
    inner_->startWithTarget(unitId);
}

void LastForever::step(float dt) {
    inner_->step(dt);
    setValid(inner_->isValid());
    if (!isValid() || !inner_->isDone()) return;

    const float overshoot = -inner_->getTimeLeft();
    inner_->startWithTarget(getTarget());
    // A first step drops its time, so a step of 0 opens the cycle and the overshoot is counted
    // after it: 2.25 seconds into a duration of 2 carries 0.25 over.
    inner_->step(0);
    inner_->step(overshoot);
}
