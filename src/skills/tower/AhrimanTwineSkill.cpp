/*
 * A trigger lays a weakening circle at the feet of the owner's enemy. The circle gets copies of
 * the settings before it is placed, so later setter calls change only circles cast afterwards.
 */
#include "skills/tower/AhrimanTwineSkill.h"

#include "skills/Moves.h"
#include "skills/buffers/AhrimanTwine.h"

void AhrimanTwineSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    weakenedPercent_ = properties.getFloat("weakenedPercent", 1);
    duration_ = properties.getFloat("duration");
    aoeRange_ = properties.getFloat("aoeRange");
    bufferDuration_ = properties.getFloat("bufferDuration");
}

bool AhrimanTwineSkill::shouldAutoTriggle() {
    Unit* caster = ableOwner();
    return caster && caster->checkEnemy();
}

void AhrimanTwineSkill::trigger() {
    const Unit* caster = owner();
    // The enemy is resolved again from its id; if it is gone, neither circle nor sound follows.
    const Role* foe = caster ? battle::role(caster->getEId()) : nullptr;
    if (!foe) return;
    auto* circle = engine::make<AhrimanTwineAura>();
    circle->setWeakenedPercent(weakenedPercent_);
    circle->setBufferDuration(bufferDuration_);
    circle->setDuration(duration_);
    // The spot is read once, at the cast.
    circle->setPos(foe->getFootPoint());
    circle->setRange(aoeRange_);
    circle->placeOnMap(getpvpFT());
    corvane::playEffect("skill_ahrimanTwine");
}

std::string AhrimanTwineSkill::getDesc() const {
    return describe(
        {{"weakenedPercent", weakenedPercent_}, {"aoeRange", aoeRange_}, {"bufferDuration", bufferDuration_}});
}
