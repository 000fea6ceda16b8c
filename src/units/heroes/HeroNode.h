#pragma once

#include "battle/UnitTypes.h"
#include "engine/render/Sprite.h"

class Hero;

enum class HeroNodeState { Unselected = 0, Selected = 1 };

/// The player's handle on a hero: its body if that is drawn from frames, else a blank sprite inside its skeleton. A
/// touch on it selects the hero and shows a ring; the next touch on the field is an order to go there.
class HeroNode final : public engine::Sprite {
public:
    static constexpr int kRingTag = 0;

    static HeroNode* createWithSpriteFrame(engine::SpriteFrame* frame, const engine::Rect& bound);

    void onEnter() override;
    void onExit() override;

    HeroNodeState getHeroNodeState() const { return state_; }
    /// The arena opponent's heroes can't be selected.
    void setHeroNodeState(HeroNodeState state);
    /// Orders the hero to a point of the scene, and marks the point with a flag or a cross. True when the hero went.
    bool navigateHeroTo(engine::Vec2 point);
    bool containsTouchLocation(const engine::Touch& touch) const;
    /// Another control of the battle has taken the focus.
    void onSomeUIGotFocus(const engine::Ref* sender);

    int getHeroID() const { return heroId_; }
    void setHeroID(int id) { heroId_ = id; }
    const engine::Rect& getBound() const { return bound_; }
    bool getCanFollowUserOrder() const { return canFollowUserOrder_; }
    void setCanFollowUserOrder(bool can) { canFollowUserOrder_ = can; }
    bool getCanMove() const { return canMove_; }
    RoleType getRoleType() const;

private:
    Hero* hero() const;
    /// The hero, while it can take an order.
    Hero* ableHero() const;
    void addRing();
    /// Sets the state of the node and of the hero's portrait.
    void select(bool selected);
    bool onHeroNodeTouchBegan(const engine::Touch& touch);
    void onHeroNodeTouchEnded(const engine::Touch& touch);
    bool sendHeroTo(engine::Vec2 fieldPoint);

    HeroNodeState state_ = HeroNodeState::Unselected;
    int heroId_ = kNoUnit;
    engine::Rect bound_;
    bool canFollowUserOrder_ = false;
    bool canMove_ = true; ///< the current touch is a move order
};
