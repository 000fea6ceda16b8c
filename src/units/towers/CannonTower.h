#pragma once

#include "units/towers/Tower.h"

class BombBullet;

/// Lobs shells at ground enemies. It can't aim at flyers, though its blasts reach them.
class CannonTower : public Tower {
public:
    void init(const TowerProto& proto, int level) override;
    bool findEnemy(engine::Vec2 center, float radius) override;
    bool attack() override;

    /// Handed to the shells that the cannon's skills fire.
    float getMinAttack() const { return minAttack_; }
    void setMinAttack(float attack) { minAttack_ = attack; }
    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float range) { aoeRange_ = range; }

protected:
    BombBullet* fireShell(engine::Vec2 from, engine::Vec2 to, int style, float damage, float flashScale) const;
    /// One attack: the stun shell if its skill agrees, else an ordinary one.
    bool shoot(int style, float flashScale);

private:
    float minAttack_ = 1;
    float aoeRange_ = 40;
};

/// A cannon that fires a special bomb in place of its shell whenever one is ready.
class SuperCannon final : public CannonTower {
public:
    bool attack() override;
};

/// Fires three shells one after another, at up to three enemies, each with a third of its attack.
class Artillery final : public CannonTower {
public:
    Artillery() { multiTargetNum_ = 3; }

    void init(const TowerProto& proto, int level) override;
    bool attack() override;

private:
    engine::Vec2 aimAt(const Unit& enemy) const;

    engine::Vec2 secondBarrel_;
    engine::Vec2 thirdBarrel_;
};
