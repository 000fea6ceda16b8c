#pragma once

#include "units/heroes/Hero.h"

/// A hero that shoots at enemies within its attack range without walking to them, flyers included, and leaves a
/// crowded target for a free one. With an attack range of 0 it fights like any other hero.
class LongRangeHero : public Hero {
public:
    LongRangeHero() { setAttackType(RoleAttackType::LongRange); }

    void update(float dt) override;
    bool findEnemy(engine::Vec2 center, float radius) override;
    bool checkEnemy() override;
    bool changeTargetEnemy(engine::Vec2 center, float radius) override;
    void setRoleState(RoleState state) override;

protected:
    bool hasRange() const { return getAttackRange() != 0; }
};
