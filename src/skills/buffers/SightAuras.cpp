/*
 * Drives two auras that deal with hiding from opposite sides. Both pick their units in
 * findUnitsInRange and act on them in the enter and exit hooks. True sight strips the Hiding
 * buffers from hidden enemies and gives nothing back on exit, while the dark shadow conceals
 * fellows on entry and reveals them on exit.
 */
#include "skills/buffers/SightAuras.h"

#include "framework/DebugDraw.h"
#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"

void TrueSightAura::firstTick() {
    const Unit* seer = shownUnit();
    if (!seer) return;
    Effect eye("anti_stealth_up");
    eye.marking(*seer, Mark::TrueSight, seer->getLocalFootPoint(), 32).loopClip("loop", eye.timeScale());
    circle_ = Effect("anti_stealth_down")
                  .at(seer->getPosition(), kGroundZ)
                  .fitWidth(getRange() * artScale())
                  .loopClip("loop");
    drawEllipseOnUnit(circle_.node(), {}, getRange(), 0, engine::Node::kNoTag);
}

void TrueSightAura::step(float dt) {
    Aura::step(dt);
    // The circle is placed at a map position, unlike the eye that marks the unit, so it has to be
    // moved at each step.
    if (const Unit* seer = shownUnit()) circle_.moveTo(seer->getPosition());
}

void TrueSightAura::findUnitsInRange(std::vector<Unit*>& units) {
    const Unit* seer = battle::unit(getTarget());
    if (!seer) return;
    for (Enemy* enemy : enemiesAround(seer->getPosition(), getRange(), Hidden::Included, getpvpFT())) {
        // Hidden::Included also lets visible enemies through, hence this second test.
        if (enemy->getHiding()) units.push_back(enemy);
    }
}

void TrueSightAura::unitEnter(Unit& unit) {
    battle::buffers().removeAllBuffersFromTarget(unit.getID(), BufferUniqueType::Hiding);
}

void TrueSightAura::lastTick() {
    removeMark(shownUnit(), Mark::TrueSight);
    circle_.remove();
}

void DarkShadowAura::firstTick() {
    const Role* caster = livingRole();
    if (!caster) return;
    lower_ = Effect("darkcurtain_down").on(*caster, caster->getLocalFootPoint(), -1).loop();
    upper_ = Effect("darkcurtain_up").on(*caster, caster->getLocalFootPoint(), 1).loop();
}

void DarkShadowAura::findUnitsInRange(std::vector<Unit*>& units) {
    const Role* caster = livingRole();
    // Once the caster is dead, no fellow is collected.
    if (!caster) return;
    for (Enemy* fellow : fellowEnemies(*caster, getRange())) {
        if (!fellow->isBoss()) units.push_back(fellow);
    }
}

// The cast relies on findUnitsInRange collecting nothing but Enemy objects.
void DarkShadowAura::unitEnter(Unit& unit) { Hiding::conceal(static_cast<Enemy&>(unit)); }

void DarkShadowAura::unitExit(Unit& unit) {
    if (shown(&unit)) Hiding::reveal(static_cast<Enemy&>(unit));
}

void DarkShadowAura::lastTick() {
    Aura::lastTick();
    lower_.remove();
    upper_.remove();
}
