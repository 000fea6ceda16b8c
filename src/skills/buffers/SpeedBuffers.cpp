/*
 * Turns percentages into signed speed shares that count only while the buffer is valid, and ties
 * the marks of hasted and slowed roles to the buffer's first and last tick.
 */
#include "skills/buffers/SpeedBuffers.h"

#include <algorithm>

#include "battle/Role.h"
#include "skills/StatusMarks.h"

float SpeedBuffer::getStackableValue(StackableType type) const {
    // A slow of 30 percent yields -0.3, a haste of 30 yields 0.3.
    return isValid() && type == StackableType::SpeedModify ? static_cast<float>(direction_) * percent_ / 100 : 0;
}

void SpeedUp::firstTick() { ensureMark(livingRole(), Mark::SpedUp, EffectAdapter::addSpeedUpEffect); }

void SpeedUp::lastTick() { removeMark(shownRole(), Mark::SpedUp); }

Maim::Maim(float duration, float percent) : SpeedBuffer(BufferUniqueType::SlowDown, duration, kSlower, 0) {
    // The base starts at 0 so that the percentage passes through the clamp: 150 becomes 100.
    setPercent(percent);
}

void Maim::setPercent(float percent) { SpeedBuffer::setPercent(std::clamp(percent, 0.0f, 100.0f)); }

void SlowDown::firstTick() {
    if (getUnique() == BufferUniqueType::SlowDown)
        ensureMark(livingRole(), Mark::SlowedDown, EffectAdapter::addSpeedDownEffect);
}

void SlowDown::lastTick() {
    if (getUnique() == BufferUniqueType::SlowDown) removeMark(shownRole(), Mark::SlowedDown);
}
