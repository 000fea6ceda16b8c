#pragma once

#include "skills/Skill.h"

/// The cannons of its side deal full damage out to the edge of their blast.
class BombResearch final : public OneTimeSkill {
public:
    void trigger() override;
};

/// Shortens the cooldowns of its side's three spells. A second research adds nothing.
class SkillResearch final : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDdReducePercent() const { return cdReducePercent_; }
    void setDdReducePercent(float cdReducePercent) { cdReducePercent_ = cdReducePercent; }

private:
    float cdReducePercent_ = 0; // a fraction
};

/// Doubles the battle's extra crystal drops.
class ExtCrystal final : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDropRate() const { return dropRate_; }
    void setDropRate(float dropRate) { dropRate_ = dropRate; }

private:
    float dropRate_ = 0; // only described
};

/// Adds a soldier to its side's call-soldiers spell.
class ExtWarrior final : public OneTimeSkill {
public:
    void trigger() override;
};
