#pragma once

#include "skills/Skill.h"

/// A cooldown skill that gives the units around its owner a buffer of some percentage for some time.
class AreaBuffSkill : public Skill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

protected:
    explicit AreaBuffSkill(float defaultRange = 1) : defaultRange_(defaultRange) {}

private:
    float defaultRange_;
    float range_ = 0;
    float duration_ = 0;
    float percent_ = 0;
};
