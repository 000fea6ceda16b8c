/*
 * Keeps the two ends of an ordered walk and the least length that earns a blink. Both ends must be
 * set before shouldManualTriggle compares them and trigger copies them.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

/// Lets a hero blink to the end of a long ordered walk.
class Transfer final : public ReactiveSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldManualTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    engine::Vec2 getStartPos() const { return startPos_; }
    void setStartPos(engine::Vec2 startPos) { startPos_ = startPos; }
    engine::Vec2 getEndPos() const { return endPos_; }
    void setEndPos(engine::Vec2 endPos) { endPos_ = endPos; }
    float getminDis() const { return minDis_; }
    void setminDis(float minDis) { minDis_ = minDis; }

private:
    engine::Vec2 startPos_;
    engine::Vec2 endPos_;
    // At 0, two points that differ are far enough.
    float minDis_ = 0;
};
