/*
 * Three special shells for a cannon, two of them fired by hand and one by chance. A trigger only
 * launches the shell; the effect comes when it hits, with the settings as they were at the shot.
 */
#pragma once

#include "skills/Skill.h"

/// A shell that leaves burning ground where it was aimed.
class BurnBomb final : public ManualTriggleSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePerSecondPT() const { return damagePerSecondPT_; }
    void setDamagePerSecondPT(float damagePerSecondPT) { damagePerSecondPT_ = damagePerSecondPT; }
    int getDuration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    // Percent of the owner's base attack, dealt per second.
    float damagePerSecondPT_ = 0;
    int duration_ = 0;
    float range_ = 0;
};

/// A shell that scatters a ring of small bombs.
class SpwanBomb final : public ManualTriggleSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePerBombPT() const { return damagePerBombPT_; }
    void setDamagePerBombPT(float damagePerBombPT) { damagePerBombPT_ = damagePerBombPT; }
    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    // Percent of the owner's attack that a single small bomb can deal.
    float damagePerBombPT_ = 0;
    // Also divides the circle: 6 bombs get a sector of 60 degrees each.
    int num_ = 0;
    // Damage range of a small bomb. It does not widen the ring, whose size is fixed in the launch.
    float range_ = 0;
};

/// A shell that staggers the ground enemies around its impact.
class StunMoment final : public ChanceSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    int getSlowDownPercent() const { return slowDownPercent_; }
    void setSlowDownPercent(int slowDownPercent) { slowDownPercent_ = slowDownPercent; }

private:
    // Serves both the stun and the stars shown over the enemy.
    float duration_ = 0;
    int slowDownPercent_ = 0;
};
