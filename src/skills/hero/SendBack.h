#pragma once

#include "skills/Skill.h"

/// Throws the owner's foe, unless it is a boss, back along its road.
class SendBack final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDistance() const { return distance_; }
    void setDistance(float distance) { distance_ = distance; }

private:
    float distance_ = 0;
};
