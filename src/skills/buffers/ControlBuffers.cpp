/*
 * Takes control of units for a time and gives it back: the holds stun, freeze, jail or charm, and
 * the other buffers silence, hide, protect or take a role out of play. The holds share a role's
 * single state, so each goes through seize at its start and letGo at its end, and letGo looks for
 * other holds before it frees the role. First ticks set a state or flag, and last ticks take it
 * back.
 */
#include "skills/buffers/ControlBuffers.h"

#include "skills/Moves.h"

using namespace engine;

namespace {

constexpr int kIceZOrder = 15;
constexpr int kHiddenOpacity = 100;

void fitIce(Effect& ice, const Role& role) {
    const float height = role.getBound().size.height;
    // The divisor is larger above a height of 90: 74 gives 74 / 37 = 2, and 126 gives 126 / 42 =
    // 3.
    ice.anchored({0.5, 0.375}).scaled(height / (height > 90 ? 42 : 37));
}

} // namespace

// A role out of play, as during a Crossing, can't be held: the buffer invalidates itself and
// remembers the miss, and the caller has to stop when this returns false.
bool Hold::seize(Role& role, RoleState state) {
    if (isInState(&role, RoleState::OutOfPlay)) {
        missed_ = true;
        setValid(false);
        return false;
    }
    heldIn_ = state;
    role.setRoleState(state);
    return true;
}

void Hold::letGo(Role& role) {
    // Cleared first, because the scan below would otherwise count this buffer, if it is still
    // listed, as a hold that remains.
    heldIn_.reset();
    // A role that something else has already moved out of its held state keeps the state it has.
    if (!role.isHeld()) return;

    std::optional<RoleState> remaining;
    for (Buffer* buffer : battle::buffers().getBuffers()) {
        const auto* other = buffer->getTarget() == getTarget() ? dynamic_cast<Hold*>(buffer) : nullptr;
        // Frozen wins over other states and sticks once found: Dizzy, Frozen, Dizzy leaves Frozen.
        if (other && other->heldIn_ && remaining != RoleState::Frozen) remaining = other->heldIn_;
    }
    if (remaining) {
        role.setRoleState(*remaining);
        return;
    }
    role.unFreeze();
    // The stars of a stun bomb keep a role from thawing, but no hold stands behind them to free it later.
    if (role.isHeld()) role.setRoleState(RoleState::Standing);
}

void Dizzy::firstTick() {
    Unit* unit = livingUnit();
    if (!unit) return;
    if (auto* role = dynamic_cast<Role*>(unit)) {
        if (!role->getCanFreezeOrDizzy()) return setValid(false);
        if (!seize(*role, RoleState::Dizzy)) return;
    } else if (auto* tower = dynamic_cast<Tower*>(unit)) {
        tower->setTowerState(TowerState::Stunned);
    }
    if (showsStars_ && !findMark(*unit, Mark::Dizzy)) EffectAdapter::addDizzyEffect(unit);
}

void Dizzy::lastTick() {
    Unit* unit = shownUnit();
    if (showsStars_) removeMark(unit, Mark::Dizzy);
    if (auto* role = dynamic_cast<Role*>(unit)) letGo(*role);
    auto* tower = dynamic_cast<Tower*>(unit);
    // Only a tower that is still stunned goes back to idle, so a state set in the meantime isn't
    // overwritten.
    if (tower && tower->getTowerState() == TowerState::Stunned) tower->setTowerState(TowerState::Idle);
}

void Freeze::firstTick() {
    Role* role = livingRole();
    if (!role) return;
    if (!role->getCanFreezeOrDizzy()) return setValid(false);
    if (!seize(*role, RoleState::Frozen)) return;
    auto shell = Effect::frames("freezeBegin").marking(*role, Mark::Ice, role->getLocalFootPoint(), kIceZOrder);
    fitIce(shell, *role);
    shell.run(shell.animation());
}

void Freeze::lastTick() {
    Role* role = shownRole();
    removeMark(role, Mark::Ice);
    // A dead role, or one that was out of play when the freeze began, gets neither the release nor
    // the thawing effect.
    if (!alive(role) || missedItsRole()) return;
    letGo(*role);
    fitIce(Effect::frames("freezeEnd").on(*role, role->getLocalFootPoint(), kIceZOrder).playOnce(), *role);
}

// Holds with the Dizzy state but, unlike Dizzy and Freeze, doesn't ask getCanFreezeOrDizzy, so a
// role that refuses those can still be jailed.
void Imprison::firstTick() {
    Role* role = livingRole();
    if (!role || !seize(*role, RoleState::Dizzy)) return;
    Effect::frames("magic_jail")
        .marking(*role, Mark::Jail, role->getLocalStrikePoint(), 20)
        .scaled(role->getBound().size.height / 68 + 0.1f)
        .loop();
}

void Imprison::lastTick() {
    Role* role = shownRole();
    removeMark(role, Mark::Jail);
    if (role) letGo(*role);
}

void Fascinate::firstTick() {
    Role* role = livingRole();
    if (!role || !seize(*role, RoleState::Dizzy)) return;
    role->releaseLockedEnemy();
    Effect("fascinate").marking(*role, Mark::Charm, aboveHead(*role), 13).loop();
}

void Fascinate::lastTick() {
    Role* role = shownRole();
    removeMark(role, Mark::Charm);
    if (role) letGo(*role);
}

void Silence::firstTick() {
    Unit* unit = livingUnit();
    if (!unit) return;
    unit->setCanUseSkill(false);
    Effect("silence").marking(*unit, Mark::Silence, aboveHead(*unit), 27).loop();
}

void Silence::lastTick() {
    Unit* unit = livingUnit();
    if (!unit) return;
    unit->setCanUseSkill(true);
    removeMark(unit, Mark::Silence);
}

void Hiding::conceal(Role& role) {
    role.setHiding(true);
    role.getNode()->setOpacity(kHiddenOpacity);
    Effect::flashAtFeet(role, "hiding");
}

void Hiding::reveal(Role& role) {
    role.setHiding(false);
    role.getNode()->setOpacity(255);
}

void Hiding::firstTick() {
    if (Role* role = livingRole()) conceal(*role);
}

void Hiding::lastTick() {
    if (Role* role = shownRole()) reveal(*role);
}

void Invincible::firstTick() {
    Role* role = livingRole();
    if (!role) return;
    role->setInvincible(true);
    Effect("wudi")
        .marking(*role, Mark::Invincible, bubbleCenter(*role), 22)
        .fitWidth(role->getBound().size.width)
        .loop();
}

void Invincible::lastTick() {
    Role* role = shownRole();
    if (role) role->setInvincible(false);
    removeMark(role, Mark::Invincible);
}

void Crossing::firstTick() {
    Role* role = livingRole();
    if (!role) return;
    // This state also makes seize turn down holds that start during the crossing.
    role->setRoleState(RoleState::OutOfPlay);
    role->getNode()->setVisible(false);
}

void Crossing::lastTick() {
    Role* role = livingRole();
    if (!role) return;
    // Whatever moved the role out of its crossing state on the way, it comes out in sight.
    role->getNode()->setVisible(true);
    // A role that was given another state on the way keeps it.
    if (isInState(role, RoleState::OutOfPlay)) role->setRoleState(RoleState::Standing);
}
