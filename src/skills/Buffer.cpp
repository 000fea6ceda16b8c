/*
 * Numbers buffers from a shared counter and starts them. `applyTo` sets the target before calling
 * `addBuffer`, which looks for a twin by that target.
 */
#include "skills/Buffer.h"

#include "skills/Targets.h"

Buffer::Buffer(BufferUniqueType unique) : id_(Unit::s_bufferIDBegin++), unique_(unique) {}

void Buffer::applyTo(int unitId, PVPFaction side) {
    startWithTarget(unitId);
    side_ = side;
    battle::buffers().addBuffer(this);
}

void Buffer::startWithTarget(int unitId) {
    target_ = unitId;
    valid_ = true;
}
