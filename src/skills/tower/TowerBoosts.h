#pragma once

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

/// Extends the range of the build sites around its owner for as long as the owner stands.
class ExtRange final : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getExtRange() const { return extRange_; }
    void setExtRange(float extRange) { extRange_ = extRange; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    engine::Vec2 getCenterPosition() const { return centerPosition_; }
    void setCenterPosition(engine::Vec2 centerPosition) { centerPosition_ = centerPosition; }

private:
    float extRange_ = 0;
    float range_ = 0;
    engine::Vec2 centerPosition_;
};

/// A boost, given once, to the shooting towers that stand around its owner.
class TowerBoostSkill : public OneTimeSkill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

    float getEnhancePercent() const { return enhancePercent_; }
    void setEnhancePercent(float enhancePercent) { enhancePercent_ = enhancePercent; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

private:
    float enhancePercent_ = 0;
    float range_ = 0;
    float duration_ = 0;
};

/// Raises the attack of the towers around.
class ExtAttackSkill final : public TowerBoostSkill {
public:
    void trigger() override;
};

/// Raises the attack speed of the towers around.
class ExtAttackSpeedSkill final : public TowerBoostSkill {
public:
    void trigger() override;
};
