#pragma once

#include "skills/Skill.h"

/// Frees a dazed or frozen ally, or else a dazed tower, and puts out the burns of the allies it passes over.
class GodBlessing final : public Skill {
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
