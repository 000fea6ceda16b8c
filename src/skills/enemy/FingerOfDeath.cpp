/*
 * Picks a hero, then fires a laser at it from the caster's hand side. shouldAutoTriggle() leaves
 * the target's id in the skill, and trigger() reads it there.
 */
#include "skills/enemy/FingerOfDeath.h"

#include "battle/UnitFactory.h"
#include "skills/Moves.h"
#include "units/projectiles/Beams.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

void FingerOfDeath::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getFloat("range", 1);
    damage_ = properties.getInt("damage");
}

bool FingerOfDeath::shouldAutoTriggle() {
    const Unit* caster = ableOwner();
    if (!caster) return false;
    // A foe the caster already has takes precedence; the search within range_ is made only without
    // one.
    if (!hasFoe(caster)) return aimAt(heroAround(caster->getPosition(), range_, PVPFaction::None));
    setEId(caster->getEId());
    return true;
}

void FingerOfDeath::trigger() {
    Role* role = alive(ownerRole());
    const Hero* chosen = heroById(getEId());
    if (!role || !chosen) return;
    role->face(chosen->getPosition());
    castDefault(*role, [heroId = getEId(), damage = damage_](Unit& caster) {
        // The hero may be gone since the cast began, in which case no laser is created.
        const Hero* hero = heroById(heroId);
        if (!hero) return false;
        const Vec2 body = caster.getStrikePoint();
        const Vec2 finger = body + (hero->getStrikePoint().x < body.x ? -caster.getAttOffset() : caster.getAttOffset());
        auto* laser = UnitFactory::getInstance()->createBullet<LaserBullet>();
        laser->setEId(heroId);
        // The damage is passed on as it is, not as a share of the caster's attack.
        laser->setBaseAttack(damage);
        battle::bullets().addBullet(laser, finger, hero->getStrikePoint());
        return true;
    });
}

std::string FingerOfDeath::getDesc() const { return describe({{"range", range_}, {"damage", damage_}}); }
