#pragma once

#include <queue>

#include "units/heroes/LongRangeHero.h"

/// Breathes bolts that may splash, and summons its three elements in turn, one at a time.
class DragonWarrior final : public LongRangeHero {
public:
    void born() override;
    bool attack() override;
    /// Not while its summon is about.
    bool getCanUseSkill() const override;
    engine::Node* createDefaultNode() override;

    int getSummonId() const { return summonId_; }
    void setSummonId(int id) { summonId_ = id; }
    /// The names of its summoning skills; the front one is next.
    std::queue<std::string>& getSkillOrder() { return skillOrder_; }

private:
    int summonId_ = kNoUnit;
    std::queue<std::string> skillOrder_;
};
