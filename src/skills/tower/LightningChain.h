#pragma once

#include "skills/Skill.h"

/// A chance that an attack starts a chain of lightning at the enemy attacked.
class LightningChain final : public ChanceSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override { return {}; }

    float getMaxNum() const { return maxNum_; }
    void setMaxNum(float maxNum) { maxNum_ = maxNum; }
    float getMaxRange() const { return maxRange_; }
    void setMaxRange(float maxRange) { maxRange_ = maxRange; }
    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }

private:
    float readChance(const PropertyMap& properties) const override;

    float maxNum_ = 0;
    float maxRange_ = 0;
    float damage_ = 0;
};
