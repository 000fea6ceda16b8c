#pragma once

#include "units/enemies/Enemy.h"

/// The world boss's body.
class WDBoss : public Enemy {
public:
    /// May change the road of an enemy that a wave is about to send.
    void onProduceEnemy(EnemyInfo& info);
};
