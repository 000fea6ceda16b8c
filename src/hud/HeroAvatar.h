#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/render/Sprite.h"
#include "framework/TouchVelocityComputer.h"

class Hero;

enum class HeroAvatarState { Idle = 0, Selected = 1 };

/// A main hero's portrait on the control bar: its level, life, experience and revival time. A tap selects the hero,
/// and the next touch on the field sends it there. The portrait can be dragged or flung between eight places.
class HeroAvatar final : public engine::Sprite {
public:
    /// Places 0 to 4 are on the left, 5 to 7 on the right.
    static constexpr int kPlaces = 8;

    static HeroAvatar* createWithHeroID(int heroId);
    bool initWithHeroID(int heroId);
    static engine::Vec2 getAvatarPos(int place);

    int getHeroID() const { return heroId_; }
    HeroAvatarState getHeroAvatarState() const { return state_; }
    void setHeroAvatarState(HeroAvatarState state);
    int getPosIndex() const { return place_; }
    void placeAvatar(int place);
    /// Brings the portrait up to date with its hero.
    void refresh();
    bool containsTouchLocation(const engine::Touch& touch) const;

    void onEnter() override;
    void onExit() override;

private:
    Hero* hero() const;
    /// The portrait and the hero's node on the field together.
    void select(bool selected);
    void onSomeUIGotFocus(const engine::Ref* sender);

    bool onAvatarTouchBegan(const engine::Touch& touch);
    void onAvatarTouchMoved(const engine::Touch& touch);
    void onAvatarTouchEnded(const engine::Touch& touch);
    void onAvatarTouchCancelled();
    bool hasMovedBy(const engine::Touch& touch, float designUnits) const;
    bool isLongTouch() const;
    bool isTap(const engine::Touch& touch) const;

    /// Goes to the first free place of that side, and the portraits behind it close up.
    void toSide(bool right, engine::Vec2 velocity);
    void glideTo(int place, float seconds);

    int heroId_ = 0;
    HeroAvatarState state_ = HeroAvatarState::Idle;
    int place_ = 0;
    engine::Node* ring_ = nullptr;
    engine::ProgressTimer* revivalShade_ = nullptr;
    engine::ProgressTimer* lifeBar_ = nullptr;
    engine::ProgressTimer* expBar_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    TouchVelocityComputer velocity_;
    std::int64_t touchBeganTime_ = 0;
    bool isTouching_ = false;
};
