#pragma once

#include "units/enemies/Enemy.h"
#include "worldboss/WDBossRecords.h"

/// The four places round the boss's body. Each has a leg, and during a summon a head in the leg's stead.
enum class Corner { LeftUp, LeftDown, RightUp, RightDown };
inline constexpr std::array kCorners{Corner::LeftUp, Corner::LeftDown, Corner::RightUp, Corner::RightDown};

/// "left_up" and so on, as the boss's bones and the skill data have it.
std::string nameOf(Corner corner);

template <class T>
struct PerCorner : std::array<T, kCorners.size()> {
    T& operator[](Corner corner) { return this->at(static_cast<size_t>(corner)); }
    const T& operator[](Corner corner) const { return this->at(static_cast<size_t>(corner)); }
};

/// The world boss's body. Its health is the sum of five parts: its own and that of each corner. While any corner lives,
/// a blow at the body is shared among the corners instead. It never attacks; all that it does, it does by skills.
class WDBoss final : public Enemy {
public:
    /// Null unless that unit is the boss.
    static WDBoss* find(int id);

    void born() override;
    void update(float dt) override;
    void hurt(float damage, HurtType type = HurtType::Plain, HurtBy by = HurtBy::None,
              int attackerId = kNoUnit) override;
    void die() override;
    void setRoleState(RoleState state) override;
    bool getCanUseSkill() const override;
    void useSkillOnce(const std::string& key, float interval = 0, float timeScale = 1) override;
    bool isPlayingSkill(std::string_view animation) const;

    engine::Node* createDefaultNode() override;
    void removeNode() override;
    engine::Vec2 getStrikePoint() const override;
    void setFlippedX(bool) override {}
    void updateLifeBar() override;
    /// Draws the body in front of what stands just below its feet, as it is outside a summon.
    void restoreSortOffset();

    /// While one or two heads are out, an enemy that a wave is about to send takes the road of one of them.
    void onProduceEnemy(EnemyInfo& info);

    /// The health of the five parts, in the server's order.
    WDBossParts getHPsLeft() const;
    void setHPsLeft(const WDBossParts& health);

    /// The parts at each place, dead or alive; null once they have left the battle.
    Enemy* getLeft_up_leg() const { return getLeg(Corner::LeftUp); }
    Enemy* getLeft_down_leg() const { return getLeg(Corner::LeftDown); }
    Enemy* getRight_up_leg() const { return getLeg(Corner::RightUp); }
    Enemy* getRight_down_leg() const { return getLeg(Corner::RightDown); }
    Enemy* getLeft_up_head() const { return getHead(Corner::LeftUp); }
    Enemy* getLeft_down_head() const { return getHead(Corner::LeftDown); }
    Enemy* getRight_up_head() const { return getHead(Corner::RightUp); }
    Enemy* getRight_down_head() const { return getHead(Corner::RightDown); }
    /// The same, for a place named by a variable.
    Enemy* getLeg(Corner corner) const;
    Enemy* getHead(Corner corner) const;

    int getLeft_up_head_id() const { return left_up_head_id; }
    void setLeft_up_head_id(int id) { left_up_head_id = id; }
    int getLeft_down_head_id() const { return left_down_head_id; }
    void setLeft_down_head_id(int id) { left_down_head_id = id; }
    int getRight_up_head_id() const { return right_up_head_id; }
    void setRight_up_head_id(int id) { right_up_head_id = id; }
    int getRight_down_head_id() const { return right_down_head_id; }
    void setRight_down_head_id(int id) { right_down_head_id = id; }

    /// The skeletons on the body that draw the legs.
    engine::SkeletonAnimation* getLeft_up_Node() const { return getLegNode(Corner::LeftUp); }
    engine::SkeletonAnimation* getLeft_down_Node() const { return getLegNode(Corner::LeftDown); }
    engine::SkeletonAnimation* getRight_up_Node() const { return getLegNode(Corner::RightUp); }
    engine::SkeletonAnimation* getRight_down_Node() const { return getLegNode(Corner::RightDown); }
    engine::SkeletonAnimation* getLegNode(Corner corner) const;

    int countLostLegs() const;
    /// Whether anyone fights the body or a leg.
    bool isEngaged() const;
    /// The body's position when there is no such leg.
    engine::Vec2 getPosOfLeg(std::string_view name) const;
    engine::Vec2 getPosOfBone(const std::string& bone, engine::Vec2 offset = {}) const;

    /// Takes the living legs out of play, and brings them back.
    void releaseAllLegs() { setLegStates(RoleState::OutOfPlay); }
    void restoreAllLegs() { setLegStates(RoleState::Standing); }
    void showLowerLifeBars(bool shown);

private:
    /// The living head, else the living leg, else null.
    Enemy* getDefender(Corner corner) const;
    void setLegStates(RoleState state);
    void moveLifeBarToTop();
    void addLeg(Corner corner, float health, float healthLeft);
    void addLegNodes(const WDBossParts& health);
    void rageByLostHealth();
    void beginEndlessNightmare();

    int legIdOf(Corner corner) const;
    int headIdOf(Corner corner) const;

    int left_up_head_id = kNoUnit;
    int left_down_head_id = kNoUnit;
    int right_up_head_id = kNoUnit;
    int right_down_head_id = kNoUnit;
    int left_up_leg_id = kNoUnit;
    int left_down_leg_id = kNoUnit;
    int right_up_leg_id = kNoUnit;
    int right_down_leg_id = kNoUnit;
    QVValue<long> bodyHpLeft{0};
    QVValue<float> originAttack{-1};
    std::string skillAnimation_;
};
