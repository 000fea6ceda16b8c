#pragma once

#include "units/enemies/Enemy.h"

/// Blows up when it dies, hurting heroes and enemies alike.
class BombCarrier final : public Enemy {
public:
    void init(const EnemyProto& proto, const EnemyInfo& info) override;
    void die() override;

    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float range) { aoeRange_ = range; }
    /// In percent of the carrier's attack.
    float getBombDamage() const { return bombDamage_; }
    void setBombDamage(float percent) { bombDamage_ = percent; }

private:
    float aoeRange_ = 0;
    float bombDamage_ = 0;
};

/// Smashes every hero on the ground in front of it.
class PrimalDemon final : public Enemy {
public:
    bool attack() override;
    void initBound(engine::Rect bound) override;
};

/// Swallows the hero it fights, whatever its hit points.
class Wurm final : public Enemy {
public:
    void born() override;
    bool attack() override;
    void setRoleState(RoleState state) override;
    void setFlippedX(bool flipped) override;

private:
    engine::RefPtr<engine::Node> walkSkeleton_;
};
