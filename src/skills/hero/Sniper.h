#pragma once

#include "skills/Effect.h"
#include "skills/Skill.h"

class Enemy;

/// Marks a distant enemy, aims at it for a while and fires one strong shot. It is aiming while its enemy id is set.
class Sniper final : public Skill {
public:
    /// A level-up replaces the skill, also in the middle of an aim.
    ~Sniper() override { crosshair_.remove(); }

    void init(const PropertyMap& properties) override;
    void update(float dt) override;
    bool shouldAutoTriggle() override;
    void trigger() override;

    /// Picks at random among the enemies between the two ranges, or clears the enemy id.
    bool findEnemy();

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    float getMinRange() const { return minRange_; }
    void setMinRange(float minRange) { minRange_ = minRange; }
    float getMaxRange() const { return maxRange_; }
    void setMaxRange(float maxRange) { maxRange_ = maxRange; }

private:
    void fire(Role& sniper, Enemy& victim);

    Effect crosshair_;
    float aimed_ = 0;
    float damagePT_ = 0;
    float delay_ = 2;
    float minRange_ = 160;
    float maxRange_ = 400;
};
