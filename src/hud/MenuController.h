#pragma once

#include <map>
#include <vector>

#include "battle/UnitTypes.h"
#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "hud/HUDInfo.h"

class Enemy;
class Hero;
class HeroAvatar;

/// The battle's resources, spells and props, for the player and for an arena opponent, and their display on the
/// control bar. It decides no verdict; the battle manager reads its counters for that.
class MenuController {
public:
    MenuController();
    ~MenuController();

    /// Comes after the pets, heroes and towers have been set up.
    void init();
    void update(float dt, bool skipBoardTicks);

    HUDInfo* getHUD() { return &hud_; }
    HUDInfo* getHUDArena() { return &hudArena_; }

    /// Kept within the side's limit.
    void setMana(float value, bool opponent);
    void gainMana(float amount, bool opponent);

    void setInitialWood(float amount);
    /// An arena fight has no wood: there this does nothing.
    void gainWood(float amount);
    /// Takes the amount if it is positive and covered.
    bool spendWood(float amount);
    /// Bonus drops of a killed enemy.
    void gainExtWood(Enemy* enemy, float amount);
    void gainExtCrystal(Enemy* enemy, float amount);
    void setInitialLife(int lives, bool opponent);
    /// A negative number gives lives.
    void reduceLife(int lives, bool opponent);
    /// One of a flight of hearts has reached the counter.
    void onGainLifeArrived(int index, bool opponent);

    /// A spell stays ready from when it can first be cast until it is, even if the mana drops meanwhile.
    bool isReady(Spell spell) const { return ready_[spell]; }
    /// At a point of the field. Paying restarts the side's cooldown; whether it can pay is the caller's to check.
    void cast(Spell spell, engine::Vec2 point, bool pay, PVPFaction side);
    void callSolider(engine::Vec2 point, bool pay, PVPFaction side);
    void freezeArea(engine::Vec2 point, bool pay, PVPFaction side);
    void callFireRain(engine::Vec2 point, bool pay, PVPFaction side);

    /// What the props do. They cost nothing here, and answer whether they acted.
    bool freezeAll();
    bool prop_callFireRains();
    bool prop_callSoliders();
    bool prop_gainLife();

    /// Gives a hero its portrait on the control bar.
    void addHeroAvatar(int heroId);
    /// By hero id.
    const std::map<int, engine::RefPtr<HeroAvatar>>& getHeroAvatars() const { return heroAvatars_; }
    /// The frames that mark the portraits' places during a drag.
    const std::vector<engine::Node*>& getAvatarsPosFrame() const { return avatarsPosFrame_; }

private:
    HUDInfo& sideOf(bool opponent) { return opponent ? hudArena_ : hud_; }
    HUDInfo& sideOf(PVPFaction side) { return sideOf(side == PVPFaction::Red); }

    void readTunables();
    void applyTalents();
    void startSide(bool opponent);
    void startMission();
    void chargeForStandingDefence();
    void updateSide(bool opponent, float dt);
    void updateDisplayMana(float dt);
    void updateHeroAvatar();
    void showLives(bool opponent);
    void showMission();
    void updateBoards(float dt, bool skipTicks);

    void checkReadiness(Spell spell);
    void syncAnimation();
    void payFor(Spell spell, PVPFaction side);
    void configureSoldier(PVPFaction side, Hero& soldier);
    static void freeze(const std::vector<Enemy*>& enemies, float seconds);
    void playOpponentTurn();

    HUDInfo hud_;
    HUDInfo hudArena_;
    BySpell<bool> ready_;
    std::map<int, engine::RefPtr<HeroAvatar>> heroAvatars_;
    std::vector<engine::Node*> avatarsPosFrame_;
    float displayMana_ = 0;
    bool isPVP_ = false;
};
