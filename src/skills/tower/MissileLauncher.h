#pragma once

#include "skills/Skill.h"

/// Launches a missile at a cannon's target, or at any enemy within a longer range.
class MissileLauncher final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float damageRange) { damageRange_ = damageRange; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float damagePT_ = 0;
    float damageRange_ = 0;
    float range_ = 0;
};
