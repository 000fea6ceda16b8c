#pragma once

#include "units/enemies/Enemy.h"

/// Trails smoke, and fires the beams of its eyes in place of a blow.
class HellDevil final : public Enemy {
public:
    HellDevil() { multiTargetNum_ = 2; }

    void born() override;
    void update(float dt) override;
    bool attack() override;
    void die() override;
    void escape() override;
    void setRoleState(RoleState state) override;
    void setFlippedX(bool flipped) override;

private:
    void placeSmoke() const;
    void mirrorSmoke() const;
    void stopSmoke();

    std::vector<engine::RefPtr<engine::ParticleSystem>> smoke_; ///< the smoke, then its fire; on the unit layer
};
