/*
 * Declares three one-time skills of the same shape: init takes the numbers from the properties,
 * shouldTriggle decides whether to fire, and trigger carries out the effect. The numbers start at
 * zero and can also be changed through the setters. Strength alone keeps something from one firing
 * to the next, the stats its owner had before it was raised.
 */
#pragma once

#include <optional>

#include "skills/Skill.h"

/// Shortens its owner's wait for rebirth.
class ReduceRebornCD final : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldTriggle() override;
    void trigger() override;

    float getReduceTime() const { return reduceTime_; }
    void setReduceTime(float reduceTime) { reduceTime_ = reduceTime; }

private:
    float reduceTime_ = 0;
};

/// Raises its owner's base attack and health, always from what they were when it first fired.
class Strength final : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getExtBaseAttackPT() const { return extBaseAttackPT_; }
    void setExtBaseAttackPT(float extBaseAttackPT) { extBaseAttackPT_ = extBaseAttackPT; }
    float getExtHpPT() const { return extHpPT_; }
    void setExtHpPT(float extHpPT) { extHpPT_ = extHpPT; }

private:
    struct Stats {
        float attack;
        float hp;
    };

    // Empty until the stats have been taken down, which a zero-filled Stats could not tell apart
    // from real figures. Overwriting it with stats that are already raised would make the bonuses
    // compound.
    std::optional<Stats> own_;
    float extBaseAttackPT_ = 0;
    float extHpPT_ = 0;
};

/// Makes its owner explode when it dies.
class DeathExp final : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float damageRange) { damageRange_ = damageRange; }

private:
    void explodeAsEnemy(const Unit& bomber) const;
    void explodeAsHero(const Unit& bomber) const;

    float damagePT_ = 0;
    float damageRange_ = 0;
};
