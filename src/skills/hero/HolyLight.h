#pragma once

#include "skills/Skill.h"

/// Lays a healing area where the most hurt ally is heading.
class HolyLightGroup final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getRecoverPointPS() const { return recoverPointPS_; }
    void setRecoverPointPS(float recoverPointPS) { recoverPointPS_ = recoverPointPS; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float recoverPointPS_ = 0;
    float duration_ = 0;
    float range_ = 0;
};

/// Calls down a ring of lights around the owner's foe. Each hurts and staggers all enemies near that foe.
class HolyLightStrike final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float damageRange) { damageRange_ = damageRange; }
    int getRepeat() const { return repeat_; }
    void setRepeat(int repeat) { repeat_ = repeat; }
    float getRepeatInterval() const { return repeatInterval_; }
    void setRepeatInterval(float repeatInterval) { repeatInterval_ = repeatInterval; }

private:
    float damagePT_ = 10;
    float damageRange_ = 0;
    int repeat_ = 1;
    float repeatInterval_ = 0;
};

/// Heals the most hurt ally, or the owner itself, by a share of its health plus a fixed amount.
class HolyLightTreatment final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getPoint() const { return point_; }
    void setPoint(float point) { point_ = point; }
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float point_ = 0;
    float percent_ = 0;
    float range_ = 0;
};
