#pragma once

#include "units/enemies/LongRangeEnemy.h"

/// A catapult, whose stones hurt all the heroes near where they land.
class BombCar final : public LongRangeEnemy {
public:
    void init(const EnemyProto& proto, const EnemyInfo& info) override;
    bool attack() override;

    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float range) { aoeRange_ = range; }

private:
    float aoeRange_ = 0;
};

/// Shoots arrows without a sound. No enemy name makes one at present.
class DemonLord final : public LongRangeEnemy {
public:
    bool attack() override;
};

/// Casts homing bolts.
class DemonWitch final : public LongRangeEnemy {
public:
    bool attack() override;
};

/// Shoots arrows, which can't miss at point-blank range.
class OrcArcher final : public LongRangeEnemy {
public:
    bool attack() override;
};

/// Throws spears.
class WingRider final : public LongRangeEnemy {
public:
    bool attack() override;
};
