/*
 * Fires two beams at the hero its living owner is fighting, one from each eye. Both are set up by
 * one local function and launched within the same call.
 */
#include "skills/enemy/EyeOfDeath.h"

#include "battle/UnitFactory.h"
#include "skills/Moves.h"
#include "units/projectiles/Beams.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

void EyeOfDeath::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePTPE_ = properties.getFloat("damagePTPE", 1);
}

void EyeOfDeath::trigger() {
    const Role* devil = alive(ownerRole());
    const Hero* hero = devil ? heroById(devil->getEId()) : nullptr;
    if (!hero) return;

    const auto fireFrom = [&](Vec2 eye, bool farEye, bool hitEffect) {
        auto* beam = UnitFactory::getInstance()->createBullet<LightBeamBullet>();
        beam->setHitEffect(hitEffect);
        beam->setPVPFT(getpvpFT());
        beam->setEId(hero->getID());
        // Each beam carries half: if percentOfAttack() gives 300, each gets 150.
        beam->setBaseAttack(percentOfAttack(*devil, damagePTPE_) / 2);
        battle::bullets().addBullet(beam, devil->getStrikePoint() + roleOffset(eye), hero->getStrikePoint());
        if (farEye && beam->getNode()) beam->getNode()->setSortOffset(static_cast<int>(artScale() * 5));
    };
    // The eye positions depend on which side the hero stands. The outer eye, -37 or 38, counts as
    // the far one and gets the sort offset; only the first beam has a hit effect.
    const bool leftwards = hero->getPosition().x < devil->getPosition().x;
    fireFrom(leftwards ? Vec2(-37, 14) : Vec2(27, 17), leftwards, true);
    fireFrom(leftwards ? Vec2(-25, 16) : Vec2(38, 17), !leftwards, false);
    corvane::playEffect("skill_eyeOfDeath");
}

std::string EyeOfDeath::getDesc() const { return describe({{"damagePTPE", damagePTPE_}}); }
