#pragma once

#include "units/enemies/Enemy.h"

/// May carry a captive in a cage. Killing him frees her, and she gives the player three lives.
class RoyalWizard final : public Enemy {
public:
    void init(const EnemyProto& proto, const EnemyInfo& info) override;
    void born() override;
    void update(float dt) override;
    void die() override;
    void setRoleState(RoleState state) override;
    void removeNode() override;

private:
    void addCage();
    void addCaptive();
    /// Where the captive floats, moved by that many art pixels.
    engine::Vec2 captivePoint(engine::Vec2 pixels = {}) const;
    void carryCaptive() const;
    void freeCaptive();
    void removeCaptive();

    bool withWoman_ = false;
    engine::RefPtr<engine::Sprite> womanSprite_; ///< on the unit layer, not on the wizard's node
    engine::RefPtr<engine::Node> prisonNode_;
    engine::Vec2 prisonBonePos_;
};
