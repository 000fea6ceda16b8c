#pragma once

#include "skills/Skill.h"

/// Replaces a blow at a hero by a beam from each of the owner's eyes.
class EyeOfDeath final : public ManualTriggleSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePTPE() const { return damagePTPE_; }
    void setDamagePTPE(float damagePTPE) { damagePTPE_ = damagePTPE; }

private:
    float damagePTPE_ = 0; // over both beams
};
