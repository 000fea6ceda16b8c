/*
 * Gives armor for a time to heroes around the warrior. The sound starts with the trigger, but the
 * heroes are searched for in the step of the cast, around the place where the warrior is by then.
 */
#include "skills/hero/BattleHowl.h"

#include "skills/Moves.h"
#include "skills/buffers/StatBuffers.h"

void BattleHowl::init(const PropertyMap& properties) {
    Skill::init(properties);
    aoeRange_ = properties.getFloat("aoeRange", 1);
    duration_ = properties.getFloat("duration");
    armor_ = properties.getFloat("armor");
}

bool BattleHowl::shouldAutoTriggle() { return swingingRole(); }

void BattleHowl::trigger() {
    Role* warrior = ownerRole();
    if (!warrior) return;
    corvane::playEffect("skill_battlehowl");
    cast(*warrior, [range = aoeRange_, duration = duration_, armor = armor_](Unit& caster) {
        // The side is reversed because this search otherwise returns the heroes hostile to the
        // side given, as the enemies' skills use it.
        for (Hero* hero : heroesAround(caster.getPosition(), range, Hidden::Included, opposite(caster.getpvpFT()))) {
            if (!hero->isFlying()) BattleHowlBuffer::create(duration, armor)->applyTo(hero->getID());
        }
    });
}

std::string BattleHowl::getDesc() const {
    return describe({{"aoeRange", aoeRange_}, {"duration", duration_}, {"armor", armor_}});
}
