#pragma once

#include "units/projectiles/Bullet.h"

/// An arrow or a spear on a timed arc. It hits only a target that is still near the aim point when it comes down;
/// otherwise it sticks in the ground.
class ArcherBullet final : public Bullet {
public:
    static constexpr char kName[] = "archerBullet";
    static constexpr float kFlyTime = 0.5f;
    /// A shot over less than this distance is at point-blank range.
    static constexpr float kPointBlank = 30;

    /// Where the target's strike point will be when the arrow comes down.
    static engine::Vec2 leadAim(const Unit& target);
    /// Much shorter at point-blank range.
    static float flyTimeBetween(engine::Vec2 from, engine::Vec2 to);
    /// Throws the shooter's attack at its target as a spear of that picture, which leaves no mark in the ground.
    static ArcherBullet* throwSpear(const Unit& shooter, const std::string& picture, engine::Vec2 from,
                                    engine::Vec2 to);

    ArcherBullet() { gravity_ = -1200; }

    void born() override;
    bool attack() override;
    /// Moves the start that far along the launch direction, and half the arrow's length more.
    void setOffsetY(float distance);

    const std::string& getSpriteNmae() const { return spriteName_; }
    void setSpriteNmae(const std::string& name) { spriteName_ = name; }
    /// Empty for none.
    const std::string& getDecalSpriteNmae() const { return decalSpriteName_; }
    void setDecalSpriteNmae(const std::string& name) { decalSpriteName_ = name; }

private:
    void step(float dt) override;
    bool targetIsAtAimPoint() const;
    void stickInGround() const;

    std::string spriteName_ = "arrow_a.png";
    std::string decalSpriteName_ = "arrow_decal.png";
    float halfLength_ = 0;
};
