/*
 * Declares an attack without a range setting, whose one number is its damage.
 */
#pragma once

#include "skills/Skill.h"

/// Strikes every enemy in sight, wherever it stands.
class ShadowAttack final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }

private:
    // A percentage of the owner's base attack: 100 strikes with exactly that.
    float damagePT_ = 0;
};
