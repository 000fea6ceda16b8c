#pragma once

#include "units/enemies/Enemy.h"
#include "worldboss/WDBossRecords.h"

/// The world boss's body.
class WDBoss : public Enemy {
public:
    /// May change the road of an enemy that a wave is about to send.
    void onProduceEnemy(EnemyInfo& info);

    /// The health of the five parts, in the server's order.
    WDBossParts getHPsLeft() const;
    void setHPsLeft(const WDBossParts& health);
};
