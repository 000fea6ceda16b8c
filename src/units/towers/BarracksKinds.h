#pragma once

#include "units/towers/BarracksTower.h"

/// Produces nothing by itself: the player hires its units one at a time, and a fallen one is not replaced.
class HireBarrack final : public BarracksTower {
public:
    void init(const TowerProto& proto, int level) override;
    void update(float dt) override { Tower::update(dt); }
    /// Whether a hire is waiting at the door.
    bool findEnemy(engine::Vec2 center, float radius) override;
    bool attack() override;

    /// The caller has taken the wood.
    void hairHero(const std::string& name);
    bool canHairMore() const { return std::ssize(waitingList_) + std::ssize(heroes_) < maxNum_; }
};

/// A barracks of the level, whose file gives its army and a fixed place for each soldier.
class NeutralBarracks final : public BarracksTower {
public:
    NeutralBarracks() { maxNum_ = 0; }

    void init(const TowerProto& proto, int level) override;
    void initWithExtProperty(const PropertyMap& properties) override;
    void onSkillUpdated(const std::string&) override {}
    engine::Vec2 getHeroPos(engine::Vec2, int posId) const override { return rallyPoint(posId); }
    void adjustDestPos(engine::Vec2&, int) const override {}
};

/// A barracks with a smoking chimney.
class SteamWorks final : public BarracksTower {
public:
    void born() override;

private:
    void addSmoke() const;
};

/// The dock of one flying fort, which flies straight to the rally point.
class FlyingFortress final : public BarracksTower {
public:
    FlyingFortress();

    void update(float dt) override;
    void upgrade() override;
    bool attack() override;
    /// Only "longsight" acts on the dock itself.
    void updateSkills(float dt) override;
    void assambleArmy(engine::Vec2 point) override;

    bool getSpeedAttack() const { return speedAttack_; }
    void setSpeedAttack(bool fast) { speedAttack_ = fast; }

    /// Seconds between two volleys of its fort: `base` as the fort's data has it, `now` with what pets and running
    /// effects take off. While no fort is out, those of the one that the dock sends next.
    struct Volleys {
        float base;
        float now;
    };
    Volleys getFortVolleys() const;

    /// Shows the empty dock once a fort has left.
    engine::Action* getIdleAnim() override;
    engine::Action* getPrepareAnim();
    engine::Action* getReversePrepareAnim();
    engine::Action* getFuryAttackAnim();

private:
    void deploy(Hero& fort, int posId, int turn) override;

    bool speedAttack_ = false;
    CachedAction prepareAnim_;
    CachedAction reversePrepareAnim_;
    CachedAction furyAttackAnim_;
};
