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

    /// Dead or alive; null once it has left the battle.
    Enemy* getLeg(Corner corner) const;
    Enemy* getHead(Corner corner) const;
    void setHeadId(Corner corner, int id) { headIds_[corner] = id; }
    int countLostLegs() const;
    /// Whether anyone fights the body or a leg.
    bool isEngaged() const;
    /// The body's position when there is no such leg.
    engine::Vec2 getPosOfLeg(std::string_view name) const;
    /// The skeleton that draws the corner's leg.
    engine::SkeletonAnimation* getLegNode(Corner corner) const;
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

    PerCorner<int> legIds_{{kNoUnit, kNoUnit, kNoUnit, kNoUnit}};
    PerCorner<int> headIds_ = legIds_;
    QVValue<long> bodyHpLeft_{0};
    QVValue<float> originAttack_{-1};
    std::string skillAnimation_;
};
