/*
 * Keeps the settings that trigger() copies into a new portal entity, so later changes affect only
 * portals opened afterwards.
 */
#pragma once

#include "skills/Skill.h"

/// Opens a short cut at a random place of its owner's road.
class MagicPortal final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getDistance() const { return distance_; }
    void setDistance(float distance) { distance_ = distance; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float duration_ = 0;
    // Measured along the road: the exit is the first point farther than this from the entrance,
    // with wormhole segments counting as zero.
    float distance_ = 0;
    float range_ = 0;
};
