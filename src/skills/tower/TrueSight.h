#pragma once

#include "skills/Skill.h"

/// Once a hidden enemy is near, reveals all around its owner for a few seconds.
class TrueSight final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float range_ = 0;
};
