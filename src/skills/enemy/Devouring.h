#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

/// Swallows the hero that its owner is fighting.
class Devour final : public Skill {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;
};

/// The wurm dives, surfaces under each spot where heroes stand and swallows them, then comes up where it dived. Only
/// one wurm of a battle hunts at a time, and its first dive waits for no cooldown.
class Devourer final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;

    float getDevourerTimes() const { return devourerTimes_; }
    void setDevourerTimes(float devourerTimes) { devourerTimes_ = devourerTimes; }
    float getDevourerRange() const { return devourerRange_; }
    void setDevourerRange(float devourerRange) { devourerRange_ = devourerRange; }

private:
    float laterCoolDown_ = 0;
    bool hasDived_ = false;
    std::vector<engine::Vec2> spots_;
    float devourerTimes_ = 1;
    float devourerRange_ = 50;
};
