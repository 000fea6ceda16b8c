#pragma once

#include "units/projectiles/LobbedBomb.h"

/// A thrown bucket that lands, plays its animation and then blows up among the enemies, dazing those on the ground if
/// it has a daze time. Its flight lasts as long as its skeleton's tumble.
class BucketBombBullet final : public LobbedBomb {
public:
    static constexpr char kName[] = "BucketBombBullet";

    void born() override;
    bool attack() override;

    float getDizzy() const { return dizzyTime_; }
    void setDizzy(float seconds) { dizzyTime_ = seconds; }

private:
    /// Leaves the node to the scene, and answers how long it takes to go off.
    float land();

    float dizzyTime_ = 0;
};
