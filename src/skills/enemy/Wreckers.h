#pragma once

#include "skills/Skill.h"

/// Blows up one tower near its owner.
class TowerDestroyer final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    int num_ = 1; // only described
    float range_ = 1;
};

/// A stamp that dazes the towers and heroes around a point in front of its owner.
class StunFloor final : public Skill {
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
    float range_ = 1;
};

/// The world boss's last act when time runs out: all heroes die, all towers blow up, and the battle is lost.
class Doomsday final : public Skill {
public:
    static constexpr const char* kName = "Doomsday";

    bool shouldAutoTriggle() override;
    void trigger() override;

private:
    bool fired_ = false;
};
