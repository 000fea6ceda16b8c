#pragma once

#include "units/heroes/LongRangeHero.h"

/// Hovers at its post, never chasing anyone, and fires volleys of four missiles. It shows no life bar.
class FlyingFort final : public LongRangeHero {
public:
    FlyingFort() { multiTargetNum_ = 4; }

    void born() override;
    void update(float dt) override;
    bool attack() override;
    engine::Action* getStandAnim() override;
    engine::Action* getWalkAnim() override { return getStandAnim(); }

    /// In a fury the fort hovers with another animation.
    bool getSpeedAttack() const { return speedAttack_; }
    void setSpeedAttack(bool fast);

private:
    bool speedAttack_ = false;
};
