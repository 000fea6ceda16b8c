#include "skills/hero/GodBlessing.h"

#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"

using namespace engine;

namespace {

Tower* dazedTowerAround(const Unit& priest, float range) {
    for (Tower* tower : towersAround(priest.getPosition(), range, opposite(priest.getpvpFT()))) {
        if (tower->getTowerState() == TowerState::Stunned) return tower;
    }
    return nullptr;
}

/// A charm has no kind of its own to be lifted by, so each one on the ally is ended by itself.
void breakCharms(const Unit& blessed) {
    for (Buffer* buffer : battle::buffers().getBuffers()) {
        if (buffer->getTarget() == blessed.getID() && dynamic_cast<Fascinate*>(buffer)) buffer->setValid(false);
    }
}

void bless(const Unit& priest, const Unit& blessed, std::initializer_list<BufferUniqueType> afflictions,
           Vec2 localPoint) {
    for (BufferUniqueType affliction : afflictions)
        battle::buffers().removeAllBuffersFromTarget(blessed.getID(), affliction);
    Effect::flashAtFeet(priest, "godbless_self");
    Effect::flashOn(blessed, "godbless_target", localPoint);
}

void blessFirstAfflicted(const Unit& priest, float range) {
    for (Hero* ally : alliesAround(priest, range)) {
        battle::buffers().removeAllBuffersFromTarget(ally->getID(), BufferUniqueType::Burn);
        if (!ally->isHeld()) continue;
        // A daze, a jail and a charm hold a role alike, and the blessing breaks each of them.
        if (isInState(ally, RoleState::Frozen))
            return bless(priest, *ally, {BufferUniqueType::Freeze}, ally->getLocalFootPoint());
        breakCharms(*ally);
        return bless(priest, *ally, {BufferUniqueType::Dizzy, BufferUniqueType::Imprison}, ally->getLocalFootPoint());
    }
    if (const Tower* tower = dazedTowerAround(priest, range))
        bless(priest, *tower, {BufferUniqueType::Dizzy}, tower->getLocalStrikePoint());
}

} // namespace

void GodBlessing::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getInt("range", range_);
}

bool GodBlessing::shouldAutoTriggle() {
    const Unit* priest = ableOwner();
    if (!priest) return false;
    const bool burning = battle::buffers().hasBuffer(priest, BufferUniqueType::Burn);
    for (Hero* ally : alliesAround(*priest, range_)) {
        if (burning || ally->isHeld()) return aimAt(ally);
    }
    return aimAt(dazedTowerAround(*priest, range_));
}

void GodBlessing::trigger() {
    Role* priest = ownerRole();
    const Unit* afflicted = battle::unit(getEId());
    if (!priest || !afflicted) return;
    priest->face(afflicted->getPosition());
    cast(*priest, [range = range_](Unit& caster) { blessFirstAfflicted(caster, range); });
}

std::string GodBlessing::getDesc() const { return describe({{"_range", range_}}); }
