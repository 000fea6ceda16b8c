/*
 * Heals or hurts units in four kinds of area, by a rate per second times dt. Three are auras,
 * which list units in findUnitsInRange and treat them one at a time in unitTick; HolyLightArea
 * does both in triggle. The healer's and the hero's circles follow their target, while the other
 * two areas work around getPos().
 */
#include "skills/buffers/HealthAreas.h"

#include "framework/DebugDraw.h"
#include "skills/Moves.h"

void GroupHealAura::firstTick() {
    const Role* healer = livingRole();
    if (!healer) return;
    Effect::flashAtFeet(*healer, "healRange_up");
    circle_ = Effect("healRange").at(healer->getFootPoint(), kGroundZ).fitWidth(getRange() * artScale()).loopClip({});
}

void GroupHealAura::step(float dt) {
    Aura::step(dt);
    if (const Role* healer = shownRole()) circle_.moveTo(healer->getFootPoint());
}

void GroupHealAura::findUnitsInRange(std::vector<Unit*>& units) {
    if (const Role* healer = battle::role(getTarget())) append(units, fellowEnemies(*healer, getRange()));
}

// At 10 points per second, a tick of 0.5 seconds heals 5.
void GroupHealAura::unitTick(Unit& unit, float dt) { heal(unit, dt * pointPerSecond_); }

void GroupHealAura::lastTick() {
    Aura::lastTick();
    circle_.remove();
}

void LifeAura::firstTick() {
    const Role* hero = livingRole();
    if (!hero) return;
    circle_ = Effect("holylight_lifeAura").at(hero->getFootPoint(), kGroundZ).loopClip({});
    // Drawn on the circle's own node, so the ellipse moves, hides and goes away with it.
    drawEllipseOnUnit(circle_.node(), {}, getRange(), 0, engine::Node::kNoTag);
}

void LifeAura::step(float dt) {
    Aura::step(dt);
    // Copies the hero's visibility, so that the circle does not show where an unseen hero stands.
    if (const Role* hero = shownRole()) circle_.moveTo(hero->getFootPoint()).visible(hero->getNode()->isVisible());
}

void LifeAura::findUnitsInRange(std::vector<Unit*>& units) {
    if (const Role* hero = battle::role(getTarget())) append(units, fellowHeroes(*hero, getRange()));
}

void LifeAura::unitTick(Unit& unit, float dt) {
    if (isHurt(&unit)) heal(unit, dt * hpPointPS_);
}

void LifeAura::lastTick() {
    circle_.remove();
    Aura::lastTick();
}

void HolyLightArea::firstTick() {
    lower_ = Effect("holylight_lifeRecover_down").at(getPos(), 1).fitWidth(getRange() * artScale()).open();
    upper_ = Effect("holylight_lifeRecover_up").at(getPos(), kEffectZ).open();
    // The lower picture was fitted to the range, and the upper one takes over its scale to match.
    // Without a lower picture there is no scale to read.
    if (lower_) upper_.scaled(lower_.node()->getScale());
}

void HolyLightArea::triggle(float dt) {
    // The last argument names the side to leave out, so passing the opposite one heals this area's
    // own side.
    for (Hero* hero : heroesAround(getPos(), getRange(), Hidden::Included, opposite(getpvpFT())))
        heal(*hero, dt * recoverPointPS_);
}

void HolyLightArea::lastTick() {
    lower_.fadeAway(0.5f);
    upper_.fadeAway(0.5f);
}

void DamageAura::findUnitsInRange(std::vector<Unit*>& units) {
    append(units, enemiesAround(getPos(), getRange(), Hidden::Included, getpvpFT()));
}

void DamageAura::unitTick(Unit& unit, float dt) { strike(unit, dt * damagePerSecond_); }
