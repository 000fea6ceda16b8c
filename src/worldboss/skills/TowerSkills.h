#pragma once

#include <vector>

#include "worldboss/skills/TowerDebuffs.h"
#include "worldboss/skills/WDBossSkill.h"

/// Puts a crush on any one tower of the map, and stares at it until that is decided.
class WDBossDestroy final : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

private:
    float delay_ = 0; ///< the crush's duration
    WDBossCrush::Terms terms_;
};

/// Imprisons the towers that its kind has chosen.
class WDBossNet : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

protected:
    /// Starts the boss's animation too. Null without a boss.
    WDBoss* castNet(bool canInfect) const;

    WDBossImprison::Terms terms_;
    std::vector<int> targetTowerIds_;
};

/// The great net: it falls on three fixed build sites, and spreads from there.
class WDBossForbid final : public WDBossNet {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;
};

/// While nobody fights the boss, nets a tower in front of it, or one for every leg lost.
class WDBossForbidSingle final : public WDBossNet {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;
};
