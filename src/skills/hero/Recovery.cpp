/*
 * Three ways of restoring health: a lasting buffer, an early rebirth and a single heal. In each,
 * shouldAutoTriggle looks for the need and trigger meets it. Revival also passes the chosen hero's
 * id between the two, and checks that the hero is still dead before acting on it.
 */
#include "skills/hero/Recovery.h"

#include "skills/Moves.h"
#include "skills/buffers/RecoverHP.h"
#include "units/heroes/HeroController.h"

void Rejuvenation::init(const PropertyMap& properties) {
    Skill::init(properties);
    delay_ = properties.getFloat("delay", 1);
    percentPerSecond_ = properties.getInt("percentPerSecond");
    pointPerSecond_ = properties.getInt("pointPerSecond");
    replaceCoolDown(0.2f);
}

// The buffer test keeps a second regeneration from being started while one is running. The unhurt
// time must exceed delay_, not just reach it.
bool Rejuvenation::shouldAutoTriggle() {
    const Role* role = alive(ownerRole());
    return isHurt(role) && role->getNoneHurtTimeElapsed() > delay_ &&
           !battle::buffers().hasBuffer(role, BufferUniqueType::RecoverHP);
}

void Rejuvenation::trigger() {
    if (!owner()) return;
    auto* regeneration = RecoverHP::createWithPercentPerSecond(percentPerSecond_);
    regeneration->setPointPerSecond(pointPerSecond_);
    regeneration->setDuration(1000);
    regeneration->setDelay(delay_);
    regeneration->applyTo(getTarget());
}

std::string Rejuvenation::getDesc() const {
    return describe({{"pointPerSecond", pointPerSecond_}, {"percentPerSecond", percentPerSecond_}, {"delay", delay_}});
}

void Revival::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("hpPT", hpPT_);
    properties.read("range", range_);
}

// A successful search leaves the hero's id as the skill's target, where trigger picks it up. A
// hero exactly at range_ still counts.
bool Revival::shouldAutoTriggle() {
    const Role* priest = idleRole();
    return priest && aimAt(allHeroes().findIf([&](const Hero& hero) {
               return isInState(&hero, RoleState::Dead) && HeroController::isMainHero(hero.getName()) &&
                      hero.getPosition().distance(priest->getPosition()) <= range_;
           }));
}

void Revival::trigger() {
    Role* priest = ownerRole();
    const Hero* chosen = heroById(getEId());
    if (!priest || !isInState(chosen, RoleState::Dead)) return;
    priest->face(chosen->getPosition());
    corvane::playEffect("skill_Revival");
    // The hero may have come back while the cast was under way, so its state is tested again
    // before its rebirth is touched.
    cast(*priest, [id = getEId(), percent = hpPT_](Unit&) {
        Hero* fallen = heroById(id);
        if (!isInState(fallen, RoleState::Dead)) return false;
        fallen->setRebornHpPercent(percent);
        // The hero is not revived here: its remaining wait is cut to 0.1 seconds and the usual
        // rebirth does the rest. The health share is set first so that it is in place by then.
        fallen->setRebornCDLeft(0.1f);
        return true;
    });
}

std::string Revival::getDesc() const { return describe({{"hpPT", hpPT_}}); }

void AutoRepair::init(const PropertyMap& properties) {
    Skill::init(properties);
    hpPercent_ = properties.getFloat("hpPercent", 1);
}

bool AutoRepair::shouldAutoTriggle() { return isHurt(ableOwner()); }

void AutoRepair::trigger() {
    Unit* unit = shown(owner());
    if (!unit) return;
    // The share is of full health, not of what is missing: 5 percent of 400 heals 20, however
    // badly the unit is hurt.
    unit->recover(hpPercent_ / 100 * unit->getHP());
    Effect::frames("heal")
        .on(*unit, unit->getLocalFootPoint(), kFlashZ)
        .anchored({0.5, 0.22535211})
        .scaled(unit->getBound().size.width / 42)
        .playOnce();
}

std::string AutoRepair::getDesc() const { return describe({{"hp", hpPercent_}}); }
