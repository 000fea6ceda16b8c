#pragma once

#include "units/heroes/LongRangeHero.h"

class MagicBullet;

/// A shooter with one attack animation for a close fight and another for a shot.
class TwoStanceHero : public LongRangeHero {
public:
    void setRoleState(RoleState state) override;
    std::string getDefaultAttackAnimKey() const override;

protected:
    /// An empty key stands for the prototype's attack animation.
    TwoStanceHero(std::string_view rangedKey, std::string_view closeKey) : rangedKey_(rangedKey), closeKey_(closeKey) {}

private:
    std::string_view rangedKey_;
    std::string_view closeKey_;
};

/// Casts a homing bolt, or in a close fight strikes with the staff.
class Caster : public TwoStanceHero {
public:
    bool attack() final;

protected:
    explicit Caster(std::string_view closeKey) : TwoStanceHero({}, closeKey) {}

    virtual void castAt(const Role& target) = 0;
    MagicBullet* fireBolt(engine::Vec2 pixels, int style) const;
};

/// Her bolts may maim any enemy but a boss.
class Priest final : public Caster {
public:
    Priest() : Caster("attack2") {}

private:
    void castAt(const Role& target) override;
};

/// His bolts may imprison.
class Wizard final : public Caster {
public:
    Wizard() : Caster("attack2_") {}

private:
    void castAt(const Role& target) override;
};

/// Throws its spear, even in a close fight.
class Lancer final : public TwoStanceHero {
public:
    Lancer() : TwoStanceHero("Lancer_side_attack2", {}) {}
    bool attack() override;
};

/// A soldier with a bow as well as a sword.
class Lv3Warrior final : public TwoStanceHero {
public:
    Lv3Warrior() : TwoStanceHero("lv3Warrior_side_attack2", {}) {}
    bool attack() override;
};

/// Throws grenades, and never at flyers.
class BombMan final : public LongRangeHero {
public:
    bool findEnemy(engine::Vec2 center, float radius) override { return Hero::findEnemy(center, radius); }
    bool attack() override;
};

/// A robot soldier with a gun.
class FlameSolider final : public LongRangeHero {
public:
    bool attack() override;
};
