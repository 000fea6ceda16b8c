#pragma once

#include <string>

#include "battle/UnitTable.h"
#include "engine/core/Geometry.h"

class Bullet;

/// Holds the battle's projectiles, steps them, and drops each in the frame in which it dies.
class BulletController {
public:
    /// As a fly time: the kind's own.
    static constexpr float kDefaultFlyTime = -1;

    /// Makes a projectile by its kind's name and launches it. Null for an unknown name.
    Bullet* produceBullet(const std::string& name, engine::Vec2 from, engine::Vec2 to, int style = 0,
                          float flyTime = kDefaultFlyTime);
    /// The same by the kind's class, which can't fail.
    template <class Kind>
    Kind* produceBullet(engine::Vec2 from, engine::Vec2 to, int style = 0, float flyTime = kDefaultFlyTime) {
        return static_cast<Kind*>(produceBullet(Kind::kName, from, to, style, flyTime));
    }
    /// Launches a projectile that the caller has made and prepared. Null is ignored.
    void addBullet(Bullet* bullet, engine::Vec2 from, engine::Vec2 to);

    void update(float dt);
    const UnitTable<Bullet>& getBullets() const { return bullets_; }

private:
    void launch(Bullet& bullet, engine::Vec2 from, engine::Vec2 to);

    UnitTable<Bullet> bullets_;
};
