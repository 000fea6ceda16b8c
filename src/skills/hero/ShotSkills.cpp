/*
 * Supplies what happens to a unit that a shot has hit. The victim's id must be set on the skill
 * before trigger runs, as the triggers read it from there. Chance and duration are handled once in
 * AfflictingShot, while ExpBullet only reads and describes its numbers.
 */
#include "skills/hero/ShotSkills.h"

#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/SpeedBuffers.h"

void AfflictingShot::init(const PropertyMap& properties) {
    ChanceSkill::init(properties);
    properties.read("duration", duration_);
}

// The chance is read as a whole number, with the present chance handed over as the fallback.
float AfflictingShot::readChance(const PropertyMap& properties) const {
    return properties.getInt("chance", getChance());
}

std::string AfflictingShot::getDesc() const { return describe({{"chance", getChance()}, {"duration", duration_}}); }

void StunAttack::init(const PropertyMap& properties) {
    AfflictingShot::init(properties);
    properties.read("percent", percent_);
}

// Only a role can be maimed; for any other id nothing happens.
void StunAttack::trigger() {
    const Role* victim = battle::role(getEId());
    if (!victim) return;
    EffectAdapter::addMaimEffect(victim);
    Maim::create(getDuration(), percent_)->applyTo(victim->getID());
}

std::string StunAttack::getDesc() const {
    return describe({{"chance", getChance()}, {"duration", getDuration()}, {"percent", percent_}});
}

void ImprisonSkill::trigger() {
    if (!battle::unit(getEId())) return;
    Imprison::create(getDuration())->applyTo(getEId());
    corvane::playEffect("skill_tg_magic_jail");
}

void ExpBullet::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("range", range_);
    properties.read("damagePT", damagePT_);
}

std::string ExpBullet::getDesc() const { return describe({{"range", range_}, {"damagePT", damagePT_}}); }
