#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "battle/CachedAction.h"
#include "battle/UnitTypes.h"
#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "framework/QVValue.h"

class Skill;
namespace engine {
class Animate;
}

/// The base of all that takes part in a battle: towers, roles and projectiles. It carries the unit's identity, its
/// combat figures and their modifiers, its skills and its display node. Controllers own units; everything else keeps
/// a unit's id and looks it up again, because the unit may be gone by then.
class Unit : public engine::Ref {
public:
    using SkillTable = std::map<std::string, engine::RefPtr<Skill>, std::less<>>;
    using SkillCallback = std::function<bool(Unit*)>;

    /// The next id of each family.
    static inline int s_towerIDBegin = 0;
    static inline int s_heroIDBegin = kFirstHeroId;
    static inline int s_enemyIDBegin = kFirstEnemyId;
    static inline int s_bulletIDBegin = 0;
    static inline int s_bufferIDBegin = 0;
    static void resetIds();

    static PVPFaction getInversePVPFT(PVPFaction side);

    /// The frame animation of that key of the animation table, or null. An interval of 0 takes the table's own.
    static engine::Animate* loadAnimation(const std::string& key, float interval = 0);
    static float getAnimationKeyFrame(const std::string& key, float interval = 0);
    static float getAnimationDuration(const std::string& key, float interval = 0);
    /// Plays an entry of the animation table once: at a point of `parent`, or without one at a point of the field.
    /// Null when the table has no such entry.
    static engine::Node* addAutoRemoveAnimation(const std::string& key, engine::Vec2 point,
                                                engine::Node* parent = nullptr);

    ~Unit() override;

    virtual void born() { dead_ = false; }
    virtual void update(float dt) = 0;
    virtual void die() { dead_ = true; }
    virtual void upgrade() {}

    /// Never kills: the unit's controller notices that no hit points are left.
    virtual void hurt(float damage, HurtType type = HurtType::Plain, HurtBy by = HurtBy::None,
                      int attackerId = kNoUnit);
    virtual void recover(float amount);
    /// Deals one blow or fires one shot, and answers whether it did.
    virtual bool attack() { return false; }
    /// Locks a target near the point, if there is one.
    virtual bool findEnemy(engine::Vec2 /*center*/, float /*radius*/) { return false; }
    /// Whether the locked target may still be attacked.
    virtual bool checkEnemy() { return false; }

    /// Attaches a skill, in place of any other of the same name.
    void decorateSkill(Skill* skill);
    const SkillTable& getSkills() const { return skills_; }
    Skill* getSkill(std::string_view name) const;
    /// Null unless the skill is of that kind and switched on.
    template <class Kind>
    Kind* getEnabledSkill(std::string_view name) const {
        auto* skill = dynamic_cast<Kind*>(getSkill(name));
        return skill && skill->getEnabled() ? skill : nullptr;
    }
    /// The same, if the skill also passes its roll for this blow.
    template <class Kind>
    Kind* rollSkill(std::string_view name) const {
        auto* skill = getEnabledSkill<Kind>(name);
        return skill && skill->shouldManualTriggle() ? skill : nullptr;
    }
    virtual void updateSkills(float dt);
    /// The player has bought or raised that skill.
    virtual void onSkillUpdated(const std::string& /*name*/) {}
    virtual bool getCanUseSkill() const { return canUseSkill_; }
    void setCanUseSkill(bool can) { canUseSkill_ = can; }

    /// Plays a skill's animation, or the attack animation when the key has none. Starting one clears both skill
    /// callbacks, so set them afterwards.
    virtual void useSkillOnce(const std::string& key, float interval = 0, float timeScale = 1);
    void useSkillContinuous(const std::string& key, float duration, float interval = 0, float timeScale = 1);
    /// An answer of false breaks the animation off.
    void setSkillKeyFrameCallback(SkillCallback callback) { skillKeyFrameCallback_ = std::move(callback); }
    const SkillCallback& getSkillKeyFrameCallback() const { return skillKeyFrameCallback_; }
    /// An answer of true keeps the unit in its skill state.
    void setSkillFinishedCallback(SkillCallback callback) { skillFinishedCallback_ = std::move(callback); }
    const SkillCallback& getSkillFinishedCallback() const { return skillFinishedCallback_; }
    float getUsingSkillDurationLeft() const { return usingSkillDurationLeft_; }
    void setUsingSkillDurationLeft(float seconds) { usingSkillDurationLeft_ = seconds; }

    const std::string& getName() const { return name_; }
    int getID() const { return id_; }
    /// The id of the locked target.
    int getEId() const { return eId_; }
    void setEId(int id) { eId_ = id; }
    PVPFaction getpvpFT() const { return side_; }
    void setPVPFT(PVPFaction side);
    bool isDead() const { return dead_; }
    bool getIsNeutral() const { return isNeutral_; }
    void setIsNeutral(bool neutral) { isNeutral_ = neutral; }
    bool getInvincible() const { return invincible_; }
    void setInvincible(bool invincible) { invincible_ = invincible; }
    bool getDisplayInfo() const { return displayInfo_; }
    int getLevel() const { return level_.getValue(); }
    int getMaxLevel() const { return maxLevel_; }
    float getCost() const { return cost_.getValue(); }
    void setCost(float cost) { cost_.setValue(cost); }

    float getHP() const { return hp_.getValue(); }
    void setHP(float hp) { hp_.setValue(hp); }
    float getHPLeft() const { return hpLeft_.getValue(); }
    void setHPLeft(float hp) { hpLeft_.setValue(hp); }
    float getArmor() const { return armor_; }
    void setArmor(float armor) { armor_ = armor; }
    float getWeakenedFactor() const { return weakenedFactor_; }
    void setWeakenedFactor(float factor) { weakenedFactor_ = factor; }
    float getFinalDamage(float damage) const { return damage * (1 + weakenedFactor_) * (1 - armor_); }

    virtual float getAttack() const { return getBaseAttack() * (1 + attackEnhancementFactor_); }
    float getBaseAttack() const { return baseAttack_.getValue(); }
    void setBaseAttack(float attack) { baseAttack_.setValue(attack); }
    float getAttackEnhancementFactor() const { return attackEnhancementFactor_; }
    void setAttackEnhancementFactor(float factor) { attackEnhancementFactor_ = factor; }
    int getMultiTargetNum() const { return multiTargetNum_; }

    float getAttackInterval() const { return baseAttackInterval_ / haste(); }
    float getBaseAttackInterval() const { return baseAttackInterval_; }
    void setBaseAttackInterval(float seconds) { baseAttackInterval_ = seconds; }
    float getAttackSpeedUpFactor() const { return attackSpeedUpFactor_; }
    void setAttackSpeedUpFactor(float factor) { attackSpeedUpFactor_ = factor; }
    /// The time since the current attack began.
    float getAttackAnimElapsed() const { return attackAnimElapsed_; }

    float getAttackRange() const { return getBaseAttackRange() + getExtraAttackRange(); }
    float getBaseAttackRange() const { return baseAttackRange_.getValue(); }
    void setBaseAttackRange(float range) { baseAttackRange_.setValue(range); }
    virtual float getExtraAttackRange() const { return extraAttackRange_; }
    void setExtraAttackRange(float range) { extraAttackRange_ = range; }
    /// A locked target is kept up to a tenth beyond the attack range.
    bool canKeepInRange(const Unit& target) const;
    float getAwareRange() const { return awareRange_; }
    void setAwareRange(float range) { awareRange_ = range; }

    float getSpeed() const { return originSpeed_ * (1 + speedModifyFactor_); }
    float getOriginSpeed() const { return originSpeed_; }
    virtual void setOriginSpeed(float speed) { originSpeed_ = speed; }
    float getSpeedModifyFactor() const { return speedModifyFactor_; }
    void setSpeedModifyFactor(float factor) { speedModifyFactor_ = factor; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }

    engine::Vec2 getPosition() const { return position_; }
    /// Leaves the node where it is; `placeAt` moves both.
    void setPosition(engine::Vec2 position) { position_ = position; }
    void placeAt(engine::Vec2 position);
    engine::Vec2 getVelocity() const { return velocity_; }
    /// Where shots and effects aim, on the field.
    virtual engine::Vec2 getStrikePoint() const;
    engine::Vec2 getAttOffset() const { return attOffset_; }
    void setAttOffset(engine::Vec2 offset) { attOffset_ = offset; }
    engine::Vec2 getDieOffset() const { return dieOffset_; }
    /// The body, in the space of the node, as are the two local points.
    const engine::Rect& getBound() const { return bound_; }
    virtual void initBound(engine::Rect bound);
    engine::Vec2 getLocalStrikePoint() const { return localStrikePoint_; }
    engine::Vec2 getLocalFootPoint() const { return localFootPoint_; }

    engine::Node* getNode() const { return node_; }
    virtual void removeNode();
    virtual engine::Node* createDefaultNode();
    bool getUseSpineAnimation() const { return useSpineAnimation_; }
    float getBodyScale() const { return bodyScale_; }
    void setBodyScale(float scale) { bodyScale_ = scale; }
    virtual void addHurtShader();
    /// Asks the information board to show this unit.
    void showInfo() const;

    /// The action for an animation key: a skeleton's animation if the unit has a skeleton, else a frame animation.
    engine::Action* loadAction(const std::string& key, float interval = 0, float timeScale = 1) const;
    virtual engine::SpriteFrame* getIdleFrame();
    virtual void restoreIdleFrame();
    virtual engine::Action* getAttackAnim() { return attackAnim_.peek(); }
    engine::Action* getUseSkillAnim() const { return useSkillAnim_; }
    virtual std::string getDefaultAttackAnimKey() const { return {}; }
    virtual std::string getDefaultUseSkillAnimKey() const { return {}; }
    /// The attack animation's frame time, squeezed so that one swing fits into one attack interval.
    float getAttackAnimTimePerFrame();

protected:
    /// The timing of an animation. A skeleton's is cut into tiny frames.
    struct FrameData {
        float frameTime = 0;
        int frameCount = 0;
        int keyFrame = 0;

        float duration() const { return frameTime * frameCount; }
        float keyTime() const { return frameTime * keyFrame; }
    };

    /// What a frame of the attack animation has brought.
    struct Swing {
        bool strikes;
        bool ends;
    };

    /// The one skill that ticks even while the unit's skills are switched off.
    static constexpr std::string_view kDeathSplitSkill = "deathDivisive";

    explicit Unit(int id);

    static FrameData frameDataOf(const std::string& key, engine::Action* action = nullptr);
    /// The action repeated forever; null for null.
    static engine::Action* looped(engine::Action* action);
    /// The action inside a looped one, else the action itself.
    static engine::Action* unlooped(engine::Action* action);
    /// Null unless the action, looped or not, is a frame animation.
    static engine::SpriteFrame* firstFrameOf(engine::Action* action);

    /// Units step their animations themselves. An animation starts over when it is new to the node or was stopped.
    static void play(engine::Action* action, engine::Node* node, float dt);
    void playOnBody(engine::Action* action, float dt);
    void stop(engine::Action* action) const;

    /// Makes the default node the unit's, at that share of its size. A bound without a width takes the node's size.
    void createNode(float scale);
    /// Locks the enemy that a search with those preferences finds, if it finds one.
    bool lockEnemy(engine::Vec2 center, float radius, int preferences);
    void restartSwing();
    Swing advanceSwing(engine::Node* node, float dt);

    float haste() const { return 1 + attackSpeedUpFactor_; }
    void setLevel(int level) { level_.setValue(level); }
    void refreshSkills();
    void clearSkillCallbacks();
    /// One frame of the skill state. After the skill, the next attack waits that share of the attack interval.
    void stepSkill(float dt, float restShare);
    virtual void returnToIdle() {}

    std::string name_;
    int eId_ = kNoUnit;
    bool dead_ = true;
    bool isNeutral_ = false;
    bool displayInfo_ = true;
    int maxLevel_ = 1;
    int multiTargetNum_ = 1;

    engine::Vec2 position_;
    engine::Vec2 velocity_;
    engine::Vec2 attOffset_;
    engine::Vec2 dieOffset_;
    engine::Rect bound_;
    engine::Vec2 localStrikePoint_;
    engine::Vec2 localFootPoint_;

    engine::RefPtr<engine::Node> node_;
    bool useSpineAnimation_ = false;
    bool hurtFlashEnabled_ = false;

    CachedAction attackAnim_;
    FrameData attackFrames_;
    float attackCountdown_ = 0;
    float attackAnimElapsed_ = 0;
    bool hitDone_ = false;

private:
    void finishSkill(float restShare);

    int id_;
    PVPFaction side_;
    bool invincible_ = false;
    bool canUseSkill_ = true;
    bool hurtFlashReady_ = true;

    QVValue<int> level_{1};
    QVValue<float> hp_{0};
    QVValue<float> hpLeft_{0};
    QVValue<float> cost_{0};
    QVValue<float> baseAttack_{1};
    QVValue<float> baseAttackRange_{0};
    float attackEnhancementFactor_ = 0;
    float extraAttackRange_ = 0;
    float awareRange_ = 0;
    float originSpeed_ = 50;
    float speedModifyFactor_ = 0;
    float baseAttackInterval_ = 2;
    float attackSpeedUpFactor_ = 0;
    float weakenedFactor_ = 0;
    float armor_ = 0;
    float timeScale_ = 1;
    float bodyScale_ = 1;

    SkillTable skills_;
    engine::RefPtr<engine::Action> bodyAnim_; ///< what was played on the node last
    engine::RefPtr<engine::Action> useSkillAnim_;
    FrameData skillFrames_;
    SkillCallback skillKeyFrameCallback_;
    SkillCallback skillFinishedCallback_;
    float skillDuration_ = 0; ///< 0 for a one-shot skill
    float usingSkillDurationLeft_ = 0;
    float skillAnimElapsed_ = 0;
    bool skillKeyFrameDone_ = false;
};
