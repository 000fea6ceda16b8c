#pragma once

#include "units/enemies/Enemy.h"

/// An enemy that stops for any hero in its attack range. The kinds say what it shoots.
class LongRangeEnemy : public Enemy {
public:
    LongRangeEnemy() { setAttackType(RoleAttackType::LongRange); }

    void update(float dt) override;
    bool findEnemy(engine::Vec2 center, float radius) override;
    bool checkEnemy() override;
    void lockedByHero(int heroId) override;
    void setRoleState(RoleState state) override;
};
