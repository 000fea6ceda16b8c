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

    float getDelay() const { return delay; }
    void setDelay(float value) { delay = value; }
    int getDamageEach() const { return damageEach; }
    void setDamageEach(int value) { damageEach = value; }
    int getDamageTimes() const { return damageTimes; }
    void setDamageTimes(int value) { damageTimes = value; }
    int getGainTimesPS() const { return gainTimesPS; }
    void setGainTimesPS(int value) { gainTimesPS = value; }
    float getGainTimesPSAccel() const { return gainTimesPSAccel; }
    void setGainTimesPSAccel(float value) { gainTimesPSAccel = value; }

private:
    float delay = 0; ///< the crush's duration
    int damageEach = INT_MAX;
    int damageTimes = INT_MAX;
    int gainTimesPS = 0;
    float gainTimesPSAccel = 0;
};

/// Imprisons the towers that its kind has chosen.
class WDBossNet : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

    float getDelay() const { return delay; }
    void setDelay(float value) { delay = value; }
    float getRange() const { return range; }
    void setRange(float value) { range = value; }
    float getDuration() const { return duration; }
    void setDuration(float value) { duration = value; }

protected:
    /// Starts the boss's animation too. Null without a boss.
    WDBoss* castNet(bool canInfect) const;

    float delay = 0; ///< between two spreads of a net
    float range = 0; ///< of a spread
    float duration = 0;
    std::vector<int> targetTowerIds;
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
