#pragma once

#include "skills/Skill.h"

/// The world boss hastes every enemy on the map. One nightmare ends before the next begins.
class Nightmare final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getAtkSpeedUpPT() const { return atkSpeedUpPT_; }
    void setAtkSpeedUpPT(float atkSpeedUpPT) { atkSpeedUpPT_ = atkSpeedUpPT; }
    float getSpeedUpPT() const { return speedUpPT_; }
    void setSpeedUpPT(float speedUpPT) { speedUpPT_ = speedUpPT; }

private:
    int lastAuraId_ = -1;
    float duration_ = 0;
    float atkSpeedUpPT_ = 0;
    float speedUpPT_ = 0;
};
