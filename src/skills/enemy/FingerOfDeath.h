/*
 * Keeps the laser's reach and its flat damage. The check settles the target and trigger() fires at
 * it, so the check has to run first.
 */
#pragma once

#include "skills/Skill.h"

/// Fires a laser at a hero.
class FingerOfDeath final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }

private:
    float range_ = 0;
    float damage_ = 0;
};
