#pragma once

#include "units/towers/Tower.h"

/// Throws a flask that slows and poisons at each of up to two enemies, unless one of its skills takes the turn.
class AlchemistLab final : public Tower {
public:
    AlchemistLab() { multiTargetNum_ = 2; }

    void init(const TowerProto& proto, int level) override;
    bool attack() override;

    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    int getPercent() const { return percent_; }
    void setPercent(int percent) { percent_ = percent; }

private:
    bool letSkillAct(const Enemy& enemy) const;
    void throwFlask(const Enemy& enemy, engine::Vec2 aim, bool fromLeft) const;

    float duration_ = 1.2f;
    int percent_ = 30;
};
