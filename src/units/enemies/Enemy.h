#pragma once

#include "battle/Role.h"

struct EnemyInfo;
struct EnemyProto;
struct Road;

/// A foe. It walks its road from point to point, through any wormholes, stops to fight the heroes that engage it, and
/// escapes at the road's end.
class Enemy : public Role {
public:
    Enemy();
    virtual void init(const EnemyProto& proto, const EnemyInfo& info);

    void born() override;
    void update(float dt) override;
    /// Marks the enemy as gone; its controller charges the lives.
    virtual void escape();
    /// Sets off for the next road point.
    void walkOn();

    bool attack() override;
    /// An enemy keeps its target when a blow fails.
    void releaseLockedEnemy() override {}
    void lockedByHero(int heroId) override;
    void releasedByHero(int heroId) override;
    void tryFightNextHero() override;

    /// The wood that killing it pays; 0 once paid.
    float getAward() const { return award_; }
    void setAward(float award) { award_ = award; }
    int getBossLevel() const final { return bossLevel_; }
    bool isEscaped() const { return escaped_; }

    int getRoadIndex() const { return roadIndex_; }
    void setRoadIndex(int index);
    /// The index of the road point last reached.
    int getPIndex() const { return pIndex_; }
    void setPIndex(int index) { pIndex_ = index; }
    /// Added to every road point, so that enemies on one road don't cover each other.
    engine::Vec2 getRoadOffset() const { return roadOffset_; }
    void setRoadOffset(engine::Vec2 offset) { roadOffset_ = offset; }
    float getDistanceToExit() const { return roadLength_ - getTotalMoveDis(); }

    /// The factors of the wave entry.
    float getDmFactor() const { return dmFactor_; }
    float getHPFactor() const { return hpFactor_; }
    float getSpeedFactor() const { return speedFactor_; }
    float getAtkSpeedFactor() const { return atkSpeedFactor_; }
    float getWoodFactor() const { return woodFactor_; }

private:
    bool hasRoadPoint(int index) const;
    engine::Vec2 waypoint(int index) const;
    void stepStanding(float dt);
    void stepWalking(float dt);
    void passRoadPoint();
    void enterWormhole(float duration);

    float award_ = 0;
    int bossLevel_ = 0;
    bool escaped_ = false;

    const Road* road_ = nullptr; ///< of the battle's map, which outlives its enemies
    float roadLength_ = 0;
    int roadIndex_ = 0;
    int pIndex_ = 0;
    engine::Vec2 roadOffset_;
    engine::Vec2 startPosition_;

    float dmFactor_ = 1;
    float hpFactor_ = 1;
    float speedFactor_ = 1;
    float atkSpeedFactor_ = 1;
    float woodFactor_ = 1;
};
