#pragma once

#include "skills/Skill.h"

/// Draws mana from the enemy that a magic tower's bolt hits.
class MagicSteal final : public ChanceSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getMagicStealPoint() const { return magicStealPoint_; }
    void setMagicStealPoint(float magicStealPoint) { magicStealPoint_ = magicStealPoint; }

private:
    float magicStealPoint_ = 0;
};
