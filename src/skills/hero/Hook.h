#pragma once

#include "skills/Skill.h"

/// Throws a chain at a ground enemy at middle distance, hurts it and drags it to the owner.
class Hook final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;

    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    float getMinRange() const { return minRange_; }
    void setMinRange(float minRange) { minRange_ = minRange; }
    float getMaxRange() const { return maxRange_; }
    void setMaxRange(float maxRange) { maxRange_ = maxRange; }

private:
    float damage_ = 0;
    float minRange_ = 0;
    float maxRange_ = 0;
};
