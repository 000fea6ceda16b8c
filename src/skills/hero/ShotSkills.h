#pragma once

#include "skills/Skill.h"

/// A chance that the unit hit by its owner's bolt suffers something for a while.
class AfflictingShot : public ChanceSkill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    float readChance(const PropertyMap& properties) const override;

    float duration_ = 0;
};

/// Maims the unit hit.
class StunAttack final : public AfflictingShot {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

private:
    float percent_ = 0;
};

/// Jails the unit hit.
class ImprisonSkill final : public AfflictingShot {
public:
    void trigger() override;
};

/// The reach and strength with which the dragon warrior's bolts splash; the warrior deals the splash itself.
class ExpBullet final : public ManualTriggleSkill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;
    void trigger() override {}

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }

private:
    float range_ = 0;
    float damagePT_ = 0;
};
