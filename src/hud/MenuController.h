#pragma once

#include <map>

#include "battle/UnitTypes.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "hud/HUDInfo.h"

class Enemy;
class HeroAvatar;

/// The battle's resources and spells, for the player and for an arena opponent, and their display on the control bar.
class MenuController {
public:
    void init();
    void update(float dt, bool skipBoardTicks);

    HUDInfo* getHUD() { return &hud_; }
    HUDInfo* getHUDArena() { return &hudArena_; }

    void setMana(float value, bool opponent);
    void gainMana(float amount, bool opponent);

    void callSolider(engine::Vec2 point, bool pay, PVPFaction side);
    void freezeArea(engine::Vec2 point, bool pay, PVPFaction side);
    void callFireRain(engine::Vec2 point, bool pay, PVPFaction side);

    void gainWood(float amount);
    /// Takes the amount if it is positive and covered.
    bool spendWood(float amount);
    /// Bonus drops of a killed enemy.
    void gainExtWood(Enemy* enemy, float amount);
    void gainExtCrystal(Enemy* enemy, float amount);
    void setInitialLife(int lives, bool opponent);
    /// A negative number gives lives.
    void reduceLife(int lives, bool opponent);

    /// Gives a hero its portrait on the control bar.
    void addHeroAvatar(int heroId);
    /// By hero id.
    const std::map<int, engine::RefPtr<HeroAvatar>>& getHeroAvatars() const { return heroAvatars_; }

private:
    HUDInfo hud_;
    HUDInfo hudArena_;
    std::map<int, engine::RefPtr<HeroAvatar>> heroAvatars_;
};
