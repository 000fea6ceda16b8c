#pragma once

#include "skills/Skill.h"

/// A howl at the start of a blow that gives armor to the heroes around who are on foot.
class BattleHowl final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float aoeRange) { aoeRange_ = aoeRange; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getArmor() const { return armor_; }
    void setArmor(float armor) { armor_ = armor; }

private:
    float aoeRange_ = 0;
    float duration_ = 0;
    float armor_ = 0;
};
