#pragma once

#include <set>

#include "units/heroes/Hero.h"

class Enemy;

/// What the dragon warrior summons: it wanders at an uneven pace and harms the enemies it touches. The player may send
/// it elsewhere, and the first such order triples its speed.
class SummonedElement : public Hero {
public:
    void born() override;
    void update(float dt) override;
    void move(std::vector<engine::Vec2> path, bool transferAllowed) override;

private:
    /// Called in every frame of the touch.
    virtual void touch(Enemy& enemy, float dt) = 0;

    bool speedBoosted_ = false;
};

/// Hurts and slows.
class StormElement final : public SummonedElement {
    void touch(Enemy& enemy, float dt) override;
};

/// Hurts, slows and twines.
class FireBallElement final : public SummonedElement {
    void touch(Enemy& enemy, float dt) override;
};

/// Freezes each enemy once.
class IceBallElement final : public SummonedElement {
    void touch(Enemy& enemy, float dt) override;

    std::set<int> touchedIds_;
};
