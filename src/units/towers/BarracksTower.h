#pragma once

#include <vector>

#include "units/towers/Tower.h"

class Hero;

/// Fights through soldiers: it keeps its slots filled, stations them around a rally point and replaces the fallen.
/// Its attack animation is the door opening, and its attack is sending out whoever is waiting.
class BarracksTower : public Tower {
public:
    /// A slot without a soldier.
    struct PosInfo {
        /// Seconds until the slot is queued for production; kNever once it is.
        float cd;
        int posId;
    };

    BarracksTower() { setBaseAttackInterval(1); }

    void init(const TowerProto& proto, int level) override;
    void born() override;
    void update(float dt) override;
    void upgrade() override;
    void die() override;

    bool attack() override;
    bool findEnemy(engine::Vec2, float) override { return true; }
    bool checkEnemy() override { return true; }
    float getExtraAttackRange() const override { return 0; }
    /// A barracks' skills never act themselves: each is the switch and the level of its soldiers' skill of that name.
    void updateSkills(float) override {}
    void onSkillUpdated(const std::string& name) override;

    /// Moves the rally point, and sends the soldiers there.
    virtual void assambleArmy(engine::Vec2 point);
    /// Ends every soldier and makes every slot ready.
    void breakupArmy();
    /// Some of them may have died since the last check.
    std::vector<int> getHeroIds() const;

    /// One rally point for each slot. Slots beyond the list take its last point; an empty list is ignored.
    const std::vector<engine::Vec2>& getAssamblePositions() const { return assamblePositions_; }
    void setAssamblePositions(std::vector<engine::Vec2> points);
    float getProduceInterval() const { return produceInterval_; }
    const std::vector<PosInfo>& getPosInfo() const { return posInfo_; }

    /// Where that slot stands in the formation around the rally point.
    virtual engine::Vec2 getHeroPos(engine::Vec2 rallyPoint, int posId) const;
    /// Nudges an unreachable standing point towards the rally point.
    virtual void adjustDestPos(engine::Vec2& point, int posId) const;

protected:
    struct HeroSlot {
        int heroId;
        int posId;
    };

    static Hero* livingSoldier(const HeroSlot& slot);

    engine::Vec2 rallyPoint(int posId) const;
    /// Frees the slots of the fallen with that countdown, and answers how many there were.
    int releaseLostSlots(float countdown);
    /// Gives a new soldier that free slot, and answers its index.
    int takeSlot(const Hero& soldier, std::vector<PosInfo>::iterator slot);
    /// Equips a new soldier and sends it to its slot, as the `turn`-th of its batch.
    virtual void deploy(Hero& soldier, int posId, int turn);
    /// Walks a soldier from the door, and from that share of the tower's height below it, to its slot's place.
    void walkOut(Hero& soldier, int posId, float heightShare, float wait) const;

    float produceInterval_ = 20;
    std::vector<engine::Vec2> assamblePositions_;
    std::vector<PosInfo> posInfo_;
    std::vector<HeroSlot> heroes_;
    std::string army_;
    int maxNum_ = 3;
    /// The names of the soldiers that come out when the door next opens.
    std::vector<std::string> waitingList_;
    float attackIntervalReduction_ = 0;
    float armorBonus_ = 0;

private:
    void chooseRallyPoint();
    void resetSlots();
    void watchSoldiers();
    /// The slot's place, with the soldier's search centred on the rally point.
    engine::Vec2 station(Hero& soldier, int posId) const;
};
