/*
 * Declares the enemy skills that heal, hide, haste or shield. Settings come from the properties or
 * the setters and are copied when a skill fires, so a change made afterwards affects the next
 * cast, not the one under way.
 */
#pragma once

#include "skills/AreaBuffSkill.h"

/// Raises a healing circle around the healer.
class GroupHealing final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    // Asks only about the owner: the circle is raised even with nobody near to heal.
    bool shouldAutoTriggle() override { return ableOwner(); }
    void trigger() override;
    std::string getDesc() const override;

    int getHpPTPS() const { return hpPTPS_; }
    void setHpPTPS(int hpPTPS) { hpPTPS_ = hpPTPS; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    // At 20 the circle's rate is 20 percent
    int hpPTPS_ = 0; // of the healer's attack
    float range_ = 0;
    float duration_ = 0;
};

/// Hides the owner's fellows, but no boss.
class DarkShadow final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    // Looks for no fellows beforehand, so the curtain may fall with no one to hide.
    bool shouldAutoTriggle() override { return ableOwner(); }
    void trigger() override;
    std::string getDesc() const override;

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    float range_ = 0;
    float duration_ = 0;
};

/// Hastes the owner's fellows or, with a range of 0, the owner alone.
class SpeedUpSkill final : public AreaBuffSkill {
public:
    SpeedUpSkill() : AreaBuffSkill(0) {}

    // The range decides what is required: a fellow near by, or nothing more than an able owner
    // when it is 0.
    bool shouldAutoTriggle() override;
    void trigger() override;
};

/// Shields the owner's fellows.
class DefenseShield final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    // Unlike the healing circle, a shield needs at least one fellow in range.
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getShieldPercent() const { return shieldPercent_; }
    void setShieldPercent(float shieldPercent) { shieldPercent_ = shieldPercent; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    // Zero only until init, which falls back to 1 when the properties name no range.
    float range_ = 0;
    float shieldPercent_ = 0;
    float duration_ = 0;
};
