/*
 * Settings for a shock wave, copied into each wave when it is raised, so waves already on the road
 * keep their old values.
 */
#pragma once

#include "skills/Skill.h"

/// Raises a shock wave on the road a little ahead of its owner's target.
class EnergyShockSkill final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getDistance() const { return distance_; }
    void setDistance(float distance) { distance_ = distance; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float damageRange) { damageRange_ = damageRange; }

private:
    // Percent of the owner's attack.
    float damagePT_ = 0;
    float distance_ = 0;
    // Holds only until init, which replaces it with the speed property.
    float speed_ = 100;
    float damageRange_ = 0;
};
