/*
 * Two answers to being hurt, each of which puts a timed buffer on the skill's target. Invisibility
 * can be used again after its cooldown, while SpeedUpOnHit builds on OneTimeSkill.
 */
#include "skills/enemy/Escapes.h"

#include "skills/Description.h"
#include "skills/Targets.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/SpeedBuffers.h"

void Invisibility::init(const PropertyMap& properties) {
    Skill::init(properties);
    duration_ = properties.getFloat("duration", 1);
    // The configured cooldown is saved before being set to 0; trigger() restores it for later
    // uses.
    laterCoolDown_ = getCoolDown();
    replaceCoolDown(0);
}

bool Invisibility::shouldAutoTriggle() {
    const Role* role = alive(ableRole());
    // isHurt() has to come first, as it must turn down a null role before getHiding() is called.
    return isHurt(role) && !role->getHiding();
}

void Invisibility::trigger() {
    replaceCoolDown(laterCoolDown_);
    if (alive(ownerRole())) Hiding::create(duration_)->applyTo(getTarget());
}

std::string Invisibility::getDesc() const { return describe({{"duration", duration_}}); }

void SpeedUpOnHit::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    duration_ = properties.getFloat("duration");
    percent_ = properties.getFloat("percent");
}

bool SpeedUpOnHit::shouldTriggle() { return isHurt(alive(ableOwner())); }

void SpeedUpOnHit::trigger() {
    if (ownerRole()) SpeedUp::create(duration_, percent_)->applyTo(getTarget());
}

std::string SpeedUpOnHit::getDesc() const { return describe({{"duration", duration_}, {"pt", percent_}}); }
