#pragma once

#include "units/towers/Tower.h"

class MagicBullet;

/// Fires a homing bolt, which may steal mana.
class MagicTower : public Tower {
public:
    bool attack() override;

protected:
    MagicBullet* fireBolt(const Enemy& enemy, engine::Vec2 from, engine::Vec2 to, int style, float damage) const;
    /// Rolls the skill now, and lets it act when the bolt hits.
    void offerMagicSteal(MagicBullet& bolt) const;
    /// A picture that floats up and down by that height over the tower.
    engine::Sprite* addCrystal(const std::string& picture, float sway);
    /// Chooses between the art of level 1 and that of the levels above.
    const char* byLevel(const char* first, const char* later) const { return getLevel() == 1 ? first : later; }
};

/// Fires two bolts of half strength, at two enemies if it can.
class PowerTower final : public MagicTower {
public:
    PowerTower() { multiTargetNum_ = 2; }

    void born() override;
    void update(float dt) override;
    void upgrade() override;
    bool attack() override;

private:
    const char* crystalPicture() const { return byLevel("magic_d1_part_1.png", "magic_d2_part_1.png"); }

    engine::RefPtr<engine::Sprite> crystal_;
};
