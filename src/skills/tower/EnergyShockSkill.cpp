/*
 * A trigger sends a shock wave along the road of the owner's foe. Damage is worked out from the
 * owner's attack at that moment, and the wave is fully set up before it goes on the map.
 */
#include "skills/tower/EnergyShockSkill.h"

#include "skills/Moves.h"
#include "skills/buffers/EnergyShock.h"

void EnergyShockSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePT_ = properties.getFloat("damagePT");
    distance_ = properties.getFloat("distance", 1);
    speed_ = properties.getFloat("speed");
    damageRange_ = properties.getFloat("damageRange");
}

bool EnergyShockSkill::shouldAutoTriggle() { return hasFoe(ableOwner()); }

void EnergyShockSkill::trigger() {
    const Unit* tower = owner();
    const Enemy* foe = foeOf(tower);
    if (!foe) return;
    corvane::playEffect("skill_energyShock");
    Effect::flash("cloud_tower", tower->getPosition());

    auto* wave = engine::make<EnergyShock>();
    wave->setDamage(percentOfAttack(*tower, damagePT_));
    wave->setDamageRange(damageRange_);
    wave->setSpeed(speed_);
    wave->setDistance(distance_);
    wave->setRoadIndex(foe->getRoadIndex());
    // Starts 4 road points ahead if the road goes on that far, otherwise 2: a foe at point 10 gets
    // the wave at 14 or at 12.
    wave->setPointIndex(foe->getPIndex() + (hasRoadAhead(*foe, 4) ? 4 : 2));
    wave->placeOnMap(getpvpFT());
}

std::string EnergyShockSkill::getDesc() const { return describe({{"damagePT", damagePT_}, {"distance", distance_}}); }
