/*
 * Charms the foe of an attacking owner. trigger() turns the owner towards the foe and starts a
 * cast, whose action shows the effect and applies the Fascinate buffer.
 */
#include "skills/enemy/Fascinator.h"

#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"

void Fascinator::init(const PropertyMap& properties) {
    Skill::init(properties);
    duration_ = properties.getFloat("duration");
}

bool Fascinator::shouldAutoTriggle() { return isInState(ableRole(), RoleState::Attacking); }

void Fascinator::trigger() {
    Role* charmer = ownerRole();
    const Hero* foe = charmer ? heroById(charmer->getEId()) : nullptr;
    if (!foe) return;
    charmer->face(foe->getPosition());
    corvane::playEffect("skill_fascinator");
    castDefault(*charmer, [heroId = foe->getID(), duration = duration_](Unit&) {
        // The foe is found again by id, as it may be gone when the action runs; false then means
        // nothing was done.
        const Role* hero = battle::role(heroId);
        if (!hero) return false;
        Effect("charm").on(*hero, hero->getLocalStrikePoint(), kAttachedEffectZ).scaled(0.5f).playOnce();
        Fascinate::create(duration)->applyTo(heroId);
        return true;
    });
}

std::string Fascinator::getDesc() const { return describe({{"duration", duration_}}); }
