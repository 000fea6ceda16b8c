/*
 * Heals a role step by step, turning invalid once it is whole or was hurt too recently.
 */
#include "skills/buffers/RecoverHP.h"

#include "skills/Targets.h"

void RecoverHP::step(float dt) {
    BufferInterval::step(dt);
    Role* role = alive(battle::role(getTarget()));
    setValid(isHurt(role) && role->getNoneHurtTimeElapsed() > delay_);
    if (!isValid()) return;
    // With 2 percent, 3 points and getHP() of 500, one second heals 13.
    role->recover(dt * (std::max(percentPerSecond_, 0.0f) / 100 * role->getHP() + std::max(pointPerSecond_, 0.0f)));
}
