#pragma once

#include "skills/Skill.h"

/// A tower's scream, which silences the enemies around and strips them of shields, haste, hiding and healing circles.
class SilenceSkill final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float duration_ = 0;
    float range_ = 0;
};
