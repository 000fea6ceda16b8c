#pragma once

#include "skills/Skill.h"

/// Hides its owner when it is hurt. The first use costs no cooldown.
class Invisibility final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    float laterCoolDown_ = 0;
    float duration_ = 0;
};

/// A burst of speed when its owner is first hurt.
class SpeedUpOnHit final : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

private:
    float duration_ = 0;
    float percent_ = 0;
};
