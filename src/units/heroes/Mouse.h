#pragma once

#include "units/heroes/Hero.h"

/// Carries a mine from an artillery tower to the road, buries it and is gone. Killed on its way, it buries nothing.
class Mouse final : public Hero {
public:
    static constexpr char kName[] = "Mouse";

    /// Comes out of the dark of a doorway that deep, and walks to the spot.
    void leaveTower(float doorwayDepth, engine::Vec2 spot);
    void reached() override;

    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    float getMineAwareRange() const { return mineAwareRange_; }
    void setMineAwareRange(float mineAwareRange) { mineAwareRange_ = mineAwareRange; }
    int getDamageRange() const { return damageRange_; }
    void setDamageRange(int damageRange) { damageRange_ = damageRange; }
    float getExplosionDelay() const { return explosionDelay_; }
    void setExplosionDelay(float explosionDelay) { explosionDelay_ = explosionDelay; }
    engine::Vec2 getP1() const { return p1_; }
    void setP1(engine::Vec2 p1) { p1_ = p1; }
    engine::Vec2 getP2() const { return p2_; }
    void setP2(engine::Vec2 p2) { p2_ = p2; }
    int getTowerId() const { return towerId_; }
    void setTowerId(int towerId) { towerId_ = towerId; }

private:
    void buryMine();

    float damage_ = 0;
    float mineAwareRange_ = 0;
    int damageRange_ = 0;
    float explosionDelay_ = 0;
    engine::Vec2 p1_; // the road points between which the mine goes
    engine::Vec2 p2_;
    int towerId_ = kNoUnit;
};
