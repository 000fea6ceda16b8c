/*
 * Holds the battle's buffers by id and steps them once per update. Each pass steps a buffer, stops
 * it if it is finished, adds its factors to its unit's stack and erases it if invalid; only then
 * are the totals written to the units. Removal from outside just marks a buffer invalid, so that
 * it still goes through this pass.
 */
#include "skills/BufferController.h"

#include "skills/Targets.h"

namespace {

constexpr std::size_t kUsualUnitCount = 128;

auto isOn(int unitId, BufferUniqueType type) {
    return [=](const Buffer& buffer) { return buffer.getTarget() == unitId && buffer.getUnique() == type; };
}

} // namespace

BufferController::BufferController() { stacks_.reserve(kUsualUnitCount); }

void BufferController::update(float dt) {
    for (Buffer* buffer : buffers_) {
        if (buffer->isValid()) buffer->step(dt);
        // Catches both buffers that ran out in this step and those marked invalid since the last
        // one.
        if (!buffer->isLive()) buffer->stop();
        // A buffer that has just stopped still counts, with zeros, so that its unit's factors return to 0.
        if (buffer->getTarget() != kNoUnit) {
            Stack& stack = stacks_[buffer->getTarget()];
            stack.speed.add(buffer->getStackableValue(StackableType::SpeedModify));
            stack.weakened.add(buffer->getStackableValue(StackableType::Weakened));
        }
        if (!buffer->isValid()) buffers_.erase(buffer->getID());
    }
    // Waits for the whole loop, as a unit's factor is folded from all its buffers.
    applyStacks();
}

void BufferController::applyStacks() {
    for (const auto& [id, stack] : stacks_) {
        if (Unit* unit = alive(battle::unit(id))) {
            unit->setSpeedModifyFactor(stack.speed.factor());
            unit->setWeakenedFactor(stack.weakened.factor());
        }
    }
    // Each pass folds from nothing, so old contributions must not carry over.
    stacks_.clear();
}

void BufferController::addBuffer(Buffer* buffer) {
    if (!buffer) return;
    // Buffers of type `None` and those placed on the map skip the search and are always added.
    if (buffer->getUnique() != BufferUniqueType::None && battle::unit(buffer->getTarget())) {
        const auto isTwin = isOn(buffer->getTarget(), buffer->getUnique());
        // Only a live twin can be refreshed; one that is finished but not yet erased does not
        // block the newcomer. After a refresh the newcomer itself is not stored.
        if (Buffer* twin = buffers_.findIf([&](const Buffer& held) { return isTwin(held) && held.isLive(); })) {
            twin->refrehBuffer(buffer);
            return;
        }
    }
    buffers_.insert(buffer->getID(), buffer);
}

// Also finds a buffer already marked invalid, until the next update erases it. Type `None` gives
// null here, whereas `hasBuffer` does search for it.
Buffer* BufferController::getBuffer(const Unit* unit, BufferUniqueType type) const {
    return unit && type != BufferUniqueType::None ? buffers_.findIf(isOn(unit->getID(), type)) : nullptr;
}

bool BufferController::hasBuffer(const Unit* unit, BufferUniqueType type) const {
    return unit && buffers_.findIf(isOn(unit->getID(), type));
}

void BufferController::removeBufferById(int id) {
    if (Buffer* buffer = buffers_.find(id)) buffer->setValid(false);
}

// Erases nothing itself: the next update calls `stop` on each marked buffer and resets the unit's
// factors.
void BufferController::removeAllBuffersFromTarget(int unitId) {
    for (Buffer* buffer : buffers_) {
        if (buffer->getTarget() == unitId) buffer->setValid(false);
    }
}

void BufferController::removeAllBuffersFromTarget(int unitId, BufferUniqueType type) {
    const auto matches = isOn(unitId, type);
    for (Buffer* buffer : buffers_) {
        if (matches(*buffer)) buffer->setValid(false);
    }
}
