#pragma once

#include <optional>

#include "skills/Effect.h"
#include "worldboss/WDBoss.h"

/// Adds to what the player has dealt in this war.
void addWarDamage(float damage);
/// By opacity, which holds although every blow makes a life bar visible.
void fadeLifeBar(const Role& role, bool shown);
void shakeMap(float duration, float interval, int amplitudeX, int amplitudeY);

/// A part of the world boss that fights as an enemy of its own. What it loses counts as the player's damage.
class WDBossLimb : public Enemy {
public:
    void hurt(float damage, HurtType type = HurtType::Plain, HurtBy by = HurtBy::None,
              int attackerId = kNoUnit) override;
};

/// Holds one corner's health. It has no picture of its own: it is drawn by a skeleton on the boss's body.
class WDBossLeg final : public WDBossLimb {
public:
    void born() override;
    void die() override;
    void addHurtShader() override;

    int getWDBossId() const { return wdBossId; }
    void setWDBossId(int id) { wdBossId = id; }
    engine::SkeletonAnimation* getAnimateNode() const;

private:
    std::optional<Corner> cornerOn(const WDBoss& boss) const;

    int wdBossId = kNoUnit;
    bool flashing_ = false;
};

/// A summoned head, which ploughs along a road and spits bolts. Unlike other roles, it is drawn facing right.
class WDBossHead final : public WDBossLimb {
public:
    static constexpr char kBackAnimation[] = "back";

    void born() override;
    void update(float dt) override;
    bool attack() override;
    void useSkillOnce(const std::string& key, float interval = 0, float timeScale = 1) override;
    void removeNode() override;
    void setFlippedX(bool flipped) override;
    bool isFlippedX() const override;

private:
    Effect walkSkeleton; ///< the churned earth round its neck
};
