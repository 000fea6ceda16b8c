#pragma once

#include <limits>

#include "battle/Role.h"

class HeroNode;
struct HeroProto;

/// Any fighter on the player's side: a main hero, a soldier, a summon, a survivor, and the base of pets. It guards a
/// post, walks the paths it is given, and engages one enemy at a time from one of six slots around it.
class Hero : public Role {
public:
    /// As a life time: no limit.
    static constexpr float kImmortal = -1;

    /// The experience that completes that level.
    static int expToComplete(int level);

    Hero();
    ~Hero() override;
    /// The player's main heroes take their saved level instead of the one asked for.
    virtual void init(const HeroProto& proto, int level);

    void born() override;
    void update(float dt) override;
    engine::Node* createDefaultNode() override;
    /// A hero that comes to stand in the middle of a path walks on.
    void setRoleState(RoleState state) override;

    /// Walks the path from its first point. `transferAllowed` marks a player's order.
    void move(std::vector<engine::Vec2> path, bool transferAllowed) override;
    /// Lets go of the target, and walks a path whose end becomes the new post.
    void relocate(std::vector<engine::Vec2> path, bool transferAllowed);
    void stopMove() override;
    void moveBackToOriginPos();
    /// The end of a path.
    virtual void reached();

    bool findEnemy(engine::Vec2 center, float radius) override;
    bool checkEnemy() override;
    void releaseLockedEnemy() override;
    void moveToEnemy();
    /// Whether the hero should now walk to its target, which may be a new one.
    virtual bool changeTargetEnemy(engine::Vec2 /*center*/, float /*radius*/) { return false; }

    /// Gains at most one level; the rest of the experience is dropped.
    void gainExp(float amount);
    float getExp() const { return exp_; }
    int getExpRequire() const { return expRequire_; }
    int getExtExpRange() const { return extExpRange_; }

    float getLifeTime() const { return lifeTime_; }
    void setLifeTime(float seconds) { lifeTime_ = seconds; }
    virtual void runOutOfLifeTime();
    bool getRunOutOfLifeTime() const { return ranOutOfLifeTime_; }

    bool getCanFollowUserOrder() const { return canFollowUserOrder_; }
    void setCanFollowUserOrder(bool can) { canFollowUserOrder_ = can; }
    bool getIsNPC() const { return isNPC_; }
    void setIsNPC(bool isNPC) { isNPC_ = isNPC; }
    bool getIsSurvivors() const { return isSurvivors_; }
    void setIsSurvivors(bool isSurvivors) { isSurvivors_ = isSurvivors; }
    HeroNode* getHeroNode() const { return heroNode_; }

    /// The post, where the hero returns when it has nothing to fight.
    engine::Vec2 getOriginStandingPos() const { return originStandingPos_; }
    void setOriginStandingPos(engine::Vec2 post) { originStandingPos_ = post; }
    /// From the post to the centre of the hero's search for enemies.
    engine::Vec2 getStandingOffset() const { return standingOffset_; }
    void setStandingOffset(engine::Vec2 offset) { standingOffset_ = offset; }
    const std::vector<engine::Vec2>& getMovingPath() const { return movingPath_; }
    /// The index of the path point last reached.
    int getPIndex() const { return pIndex_; }
    int getFightPosIndex() const { return fightPosIndex_; }
    void setFightPosIndex(int slot) { fightPosIndex_ = slot; }
    /// Kept for those who command the hero; the hero itself does not read it.
    engine::Vec2 getDestPos() const { return destPos_; }
    void setDestPos(engine::Vec2 point) { destPos_ = point; }

protected:
    engine::Vec2 guardPoint() const { return originStandingPos_ + standingOffset_; }

private:
    void createHeroNode(engine::SpriteFrame* frame);
    void hideLifeBarWhenHealed(float dt);
    void stepStanding(float dt);
    void stepWalking(float dt);
    void searchOnTheWay();
    bool hasPathLeft() const { return pIndex_ + 1 < std::ssize(movingPath_); }
    /// Turns to the next point of the path, or ends the walk.
    void followPath();
    void forgetPath();
    bool tryTransfer();
    void reviewTarget();
    float fightDistanceTo(const Role& enemy) const;
    engine::Vec2 approachPointAt(Role& enemy) const;
    int chooseFightSlot(const Role& enemy) const;
    void beginFight(Role& enemy);
    void levelUp();
    void showDisappearance();

    engine::RefPtr<HeroNode> heroNode_;
    bool canFollowUserOrder_ = false;
    bool isNPC_ = false;
    bool isSurvivors_ = false;
    float lifeTime_ = kImmortal;
    bool ranOutOfLifeTime_ = false;
    float fullHealthTime_ = 0;

    float exp_ = 0;
    int expRequire_ = std::numeric_limits<int>::max();
    int extExpRange_ = 0;

    engine::Vec2 originStandingPos_;
    engine::Vec2 standingOffset_;
    engine::Vec2 destPos_;
    std::vector<engine::Vec2> movingPath_;
    int pIndex_ = 0;
    bool transferAllowed_ = false;
    int fightPosIndex_ = -1;
};
