#pragma once

#include <vector>

#include "battle/BattleSpace.h"
#include "battle/Unit.h"

struct RoleAnimationKeys;
struct RoleProto;

/// A unit that walks, fights, takes blows, dies and may rise again: the base of heroes, enemies and pets. It runs the
/// state machine that all fighters share, and owns the facing, the life bar, the damage rule and the death sequence.
/// The kinds add the walking and the search for a target.
class Role : public Unit {
public:
    /// A role with no more hit points than this is as good as dead.
    static constexpr float kFatalHP = 0.1f;
    /// From this boss level on, an enemy is a boss.
    static constexpr int kBossLevel = 3;
    /// Marks the node of a charmed role.
    static constexpr int kCharmTag = 35;

    ~Role() override;
    void init(const RoleProto& proto);

    void born() override;
    void update(float dt) override;
    void die() override;
    virtual void reborn();
    /// Keeps the idle clocks, and turns a standing role about now and then.
    void idleTimeStep(float dt);

    void hurt(float damage, HurtType type = HurtType::Plain, HurtBy by = HurtBy::None,
              int attackerId = kNoUnit) override;
    void recover(float amount) override;
    bool attack() override;
    bool checkEnemy() override;
    virtual void releaseLockedEnemy() { eId_ = kNoUnit; }
    virtual void lockedByHero(int /*heroId*/) {}
    virtual void releasedByHero(int /*heroId*/) {}
    virtual void tryFightNextHero() {}
    /// The heroes engaged with this role, in order of arrival.
    const std::vector<int>& getEIds() const { return eIds_; }
    bool isEngagedBy(int heroId) const;
    bool getIsCloseFighting() const { return isCloseFighting_; }

    bool getCanUseSkill() const override;
    void useSkillOnce(const std::string& key, float interval = 0, float timeScale = 1) override;

    // The kinds that walk keep the path. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void move(std::vector<engine::Vec2> /*path*/, bool /*transferAllowed*/) {}
    virtual void stopMove() {}
    engine::Vec2 getFootPoint() const { return position_; }

    RoleState getRoleState() const { return state_; }
    /// Nothing but `reborn` leaves the dead state.
    virtual void setRoleState(RoleState state);
    /// Dizzy or frozen.
    bool isHeld() const { return state_ == RoleState::Dizzy || state_ == RoleState::Frozen; }
    /// Neither being born nor out of play.
    bool isInPlay() const { return state_ != RoleState::Born && state_ != RoleState::OutOfPlay; }
    /// Whether a search finds this role. Outside the arena, a role off the field is never found.
    bool isFoundBy(engine::Vec2 center, float radius, bool includeHidden, PVPFaction excludedSide) const {
        return (radius == kAnyDistance || isInRange(center, radius, position_)) && !dead_ && node_ && isInPlay() &&
               (includeHidden || !hiding_) && !isExcluded(getpvpFT(), excludedSide) &&
               (getpvpFT() != PVPFaction::None || isInsideField(position_));
    }
    /// Lets a frozen role move again, unless a charm or dizzy stars still show on it.
    void unFreeze();

    RoleOrientation getRoleOrientation() const { return orientation_; }
    void setRoleOrientation(RoleOrientation orientation);
    void updateRoleOrientation(engine::Vec2 from, engine::Vec2 to);
    /// Turns right if the point lies to the right, else left.
    void face(engine::Vec2 point);
    virtual void setFlippedX(bool flipped);
    virtual bool isFlippedX() const;

    RoleType getRoleType() const { return roleType_; }
    bool isFlying() const { return roleType_ == RoleType::Air; }
    virtual int getBossLevel() const { return 0; }
    bool isBoss() const { return getBossLevel() >= kBossLevel; }
    RoleAttackType getAttackType() const { return attackType_; }
    void setAttackType(RoleAttackType type) { attackType_ = type; }
    /// Seconds from death to rebirth; a role without a positive time stays dead.
    float getRebornCD() const { return rebornCD_; }
    void setRebornCD(float seconds) { rebornCD_ = seconds; }
    float getRebornCDLeft() const { return rebornCDLeft_; }
    void setRebornCDLeft(float seconds) { rebornCDLeft_ = seconds; }
    float getRebornHpPercent() const { return rebornHpPercent_; }
    void setRebornHpPercent(float percent) { rebornHpPercent_ = percent; }
    bool getHiding() const { return hiding_; }
    void setHiding(bool hiding) { hiding_ = hiding; }
    float getTotalMoveDis() const { return totalMoveDis_; }
    void setTotalMoveDis(float distance) { totalMoveDis_ = distance; }
    DeathType getDeathType() const { return deathType_; }
    void setDeathType(DeathType type) { deathType_ = type; }
    float getNoneHurtTimeElapsed() const { return noneHurtTimeElapsed_; }
    void setNoneHurtTimeElapsed(float seconds) { noneHurtTimeElapsed_ = seconds; }
    float getStandTimeElapsed() const { return standTimeElapsed_; }
    bool getCanFreezeOrDizzy() const { return canFreezeOrDizzy_; }
    void setCanFreezeOrDizzy(bool can) { canFreezeOrDizzy_ = can; }

    engine::Node* createDefaultNode() override;
    void removeNode() override;
    engine::Sprite* getLifebar() const { return lifebar_; }
    engine::Sprite* getLifebarBg() const { return lifebarBg_; }
    virtual void updateLifeBar();
    void addBloodDecal();

    engine::SpriteFrame* getIdleFrame() override;
    void restoreIdleFrame() override;
    engine::Action* getAttackAnim() override;
    virtual engine::Action* getStandAnim();
    virtual engine::Action* getWalkAnim();
    engine::Action* getWalk_upAnim();
    engine::Action* getWalk_downAnim();
    engine::Action* getBornAnim();
    engine::Action* getDieAnim();
    /// The walk for that facing.
    engine::Action* getAnimation(RoleOrientation orientation);
    std::string getDefaultAttackAnimKey() const override;
    std::string getDefaultUseSkillAnimKey() const override;

protected:
    explicit Role(int id);

    /// Of the kind's prototype; all empty without one.
    const RoleAnimationKeys& animationKeys() const;
    /// The skeleton that the keys name, with the bound fitted to it. Null when it can't be loaded.
    engine::Node* createSkeletonBody();
    void showLifeBar(bool visible);
    void returnToIdle() override { setRoleState(RoleState::Standing); }

    /// The locked target, if it still exists and is alive.
    Role* livingTarget() const;
    /// The same, after turning to it.
    Role* faceTarget();
    /// A point on the role's art, given for the role facing left, as a point of the field.
    engine::Vec2 launchPoint(engine::Vec2 pixels) const;
    /// Plays a skeleton effect just in front of the role, mirrored as the role is. Null when the table lacks it.
    engine::Node* showInFront(const std::string& key, int z) const;

    /// Starts an attack if the countdown has run out, and answers whether it did; else counts down.
    bool awaitAttack(float dt);

    struct Blow {
        float damage;
        bool critical;
    };
    /// Lets the skills that act on a close-combat blow have their turn.
    Blow prepareBlow(bool mayStealGold);
    /// Moves towards the point for one frame. True when the role has arrived, and stands exactly on it.
    bool walkTowards(engine::Vec2 point, float dt);

    std::vector<int> eIds_;
    bool isCloseFighting_ = false;
    RoleType roleType_ = RoleType::Ground;
    float idleTime_ = 0;
    float idleInterval_;

    CachedAction standAnim_;
    CachedAction walkAnim_;

private:
    void addLifeBar();
    void addInFront(engine::Node* node, int z) const;
    void showInfoOnTouch(engine::Node& node);
    engine::Action* loadOneShot(const std::string& key, void (*atEnd)(Role&)) const;

    void beginAttack();
    void stepAttack(float dt);
    void stepDying(float dt);
    void stepDead(float dt);
    bool defendsAgainst(float damage, int attackerId);
    void chooseDeathType(HurtType type);
    void reportEnemyDeath();
    bool splitsOnDeath() const { return getSkill(kDeathSplitSkill); }
    bool isEnemy() const { return getID() >= kFirstEnemyId; }
    void enterDead();
    bool leavesCorpse();
    void awaitRebirth();
    void leaveCorpse();
    void placeTombstone();
    void beginRebirth();
    void removeTombstone();

    RoleState state_ = RoleState::Standing;
    RoleOrientation orientation_ = RoleOrientation::None;
    RoleAttackType attackType_ = RoleAttackType::Melee;
    DeathType deathType_ = DeathType::Normal;
    HurtBy blowSource_ = HurtBy::None;
    bool hiding_ = false;
    bool canFreezeOrDizzy_ = true;
    float rebornCD_ = -1;
    float rebornCDLeft_ = kNever;
    float rebornHpPercent_ = 100;
    float totalMoveDis_ = 0;
    float noneHurtTimeElapsed_ = 0;
    float standTimeElapsed_ = 0;

    CachedAction walkUpAnim_;
    CachedAction walkDownAnim_;
    CachedAction bornAnim_;
    CachedAction dieAnim_;
    engine::RefPtr<engine::Sprite> lifebar_;
    engine::RefPtr<engine::Sprite> lifebarBg_;
    engine::RefPtr<engine::Sprite> tombstone_;
};
