#pragma once

#include "units/towers/Tower.h"

/// A tower whose skills are boosts that run out and have to be bought again.
class EnergyTower final : public Tower {
public:
    void onSkillUpdated(const std::string& name) override;

private:
    void showBoost(const std::string& effect) const;
    void expire(const std::string& skillName) const;
};
