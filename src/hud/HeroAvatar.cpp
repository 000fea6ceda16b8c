/*
 * Turns touches on a hero's portrait into selection, orders and moves between places, and shows
 * the hero's condition. A touch that begins on the portrait ends as a tap, which toggles the
 * selection, or as a drag or fling, which picks a side; a touch elsewhere while it is selected
 * sends the hero there. A portrait that becomes selected posts a focus notification, on which the
 * others go idle. No table of places exists: a place is taken if some portrait's place_ says so,
 * so place_ has to change as soon as a move starts.
 */
#include "hud/HeroAvatar.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "engine/platform/Platform.h"
#include "framework/Notifications.h"
#include "hud/MenuController.h"
#include "hud/bar/BarKit.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroNode.h"

using namespace bar;
using namespace engine;
using namespace ui;

namespace {

constexpr int kFirstOnRight = 5;
constexpr int kNoPlace = -1;
// From 0.22 seconds on, a touch no longer counts as a tap and the frames of the places may appear.
constexpr std::int64_t kLongestTapMicroseconds = 220'000;
// Above this horizontal speed the direction of the finger picks the side, not the point where it
// lifts.
constexpr float kFlingSpeed = 800;
constexpr float kGlideSeconds = 0.2f;

// Null means that the place is free. A portrait still gliding is found at its destination, not
// where it is drawn.
HeroAvatar* avatarAt(int place) {
    for (const auto& [id, avatar] : battle::menu().getHeroAvatars()) {
        if (avatar->getPosIndex() == place) return avatar;
    }
    return nullptr;
}

int firstFreePlace(int first, int last) {
    for (int place = first; place <= last; ++place) {
        if (!avatarAt(place)) return place;
    }
    return kNoPlace;
}

/// The last place of the column or row that a place lies in.
int endOfLine(int place) { return place <= 2 ? 2 : place <= 4 ? 4 : 7; }

void showAvatarPosFrame(int place) {
    // The search for a free place gives this when a side is full, and it must not be used as an
    // index.
    if (place == kNoPlace) return;
    Node* frame = battle::menu().getAvatarsPosFrame()[place];
    const auto pulse = [frame] {
        frame->runAction(repeatForever(sequence(scaleTo(0.8f, 1.02f * minScale()), scaleTo(0.8f, minScale()))));
        frame->runAction(repeatForever(sequence(fadeTo(0.8f, 200), fadeTo(0.8f, 255))));
    };
    frame->setVisible(true);
    // The endless pulse waits for the fade-in to end, since both change the opacity.
    frame->runAction(sequence(fadeIn(0.4f), call(pulse)));
}

void hideAvatarPosFrames() {
    for (Node* frame : battle::menu().getAvatarsPosFrame()) {
        // Stopped before the reset, or a running pulse would go on changing the scale and opacity
        // set below.
        frame->stopAllActions();
        frame->setVisible(false);
        frame->setOpacity(0);
        frame->setScale(minScale());
    }
}

} // namespace

HeroAvatar* HeroAvatar::createWithHeroID(int heroId) {
    auto* avatar = make<HeroAvatar>();
    avatar->initWithHeroID(heroId);
    return avatar;
}

bool HeroAvatar::initWithHeroID(int heroId) {
    heroId_ = heroId;
    // Without a hero only the picture is left out. The parts below are made regardless, since
    // other methods use them unchecked.
    if (hero()) setPicture(this, "ui_icon_herohead_" + hero()->getName() + ".png");
    revivalShade_ = addDial(this, "ui_icon_herohead_shade.png", centerOf(this));
    revivalShade_->setPercentage(0);
    revivalShade_->setOpacity(153);
    ring_ = addPicture(this, "hero_head_selected.png", centerOf(this));
    ring_->setVisible(false);
    addPicture(this, "ui_ingame_hero_info.png", {32.5, 7});
    lifeBar_ = addBar(this, "ui_ingame_hero_info_hp_bar_1.png", {44, 8.5});
    expBar_ = addBar(this, "ui_ingame_hero_info_exp_bar_1.png", {43.5, 1.5});
    levelLabel_ = addFigures(this, "", 16, {4, 7});

    auto* listener = addTouchListener([this](const Touch& touch) { return onAvatarTouchBegan(touch); });
    listener->onMoved = [this](const Touch& touch) { onAvatarTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { onAvatarTouchEnded(touch); };
    listener->onCancelled = [this] { onAvatarTouchCancelled(); };
    return true;
}

// The place must be 0 to 7. Places 0 to 2 and 5 to 7 form the two side columns, and 3 and 4
// continue the row that starts at 0.
Vec2 HeroAvatar::getAvatarPos(int place) {
    constexpr Vec2 kPositions[kPlaces] = {{53, 473},  {53, 388},  {53, 303},  {123, 473},
                                          {193, 473}, {907, 473}, {907, 388}, {907, 303}};
    return toScreen(kPositions[place]);
}

void HeroAvatar::onEnter() {
    Sprite::onEnter();
    observe(Notify::kSomeUIGotFocus, [this](const Value& sender) { onSomeUIGotFocus(sender.asObject()); });
}

void HeroAvatar::onExit() {
    unobserveAll();
    Sprite::onExit();
}

// Looked up by id at each call instead of being kept, and may be null.
Hero* HeroAvatar::hero() const { return BattleMgr::getInstance()->getHeroByUId(heroId_); }

void HeroAvatar::setHeroAvatarState(HeroAvatarState state) {
    // Leaving early when nothing changes keeps the ring's animation from restarting and the focus
    // from being announced again.
    if (std::exchange(state_, state) == state) return;
    ring_->stopAllActions();
    ring_->setVisible(state == HeroAvatarState::Selected);
    if (state == HeroAvatarState::Idle) return;
    ring_->setScale(1.3f);
    runOnBattleClock(ring_,
                     sequence(easeOut(scaleTo(2.0f / 15, 0.95f), 2), scaleTo(1.0f / 15, 1.07f), scaleTo(0.1f, 1)));
    postNotification(Notify::kSomeUIGotFocus, this);
}

// The hero must exist; refresh and isTap both check that before this is called.
void HeroAvatar::select(bool selected) {
    setHeroAvatarState(selected ? HeroAvatarState::Selected : HeroAvatarState::Idle);
    if (HeroNode* node = hero()->getHeroNode())
        node->setHeroNodeState(selected ? HeroNodeState::Selected : HeroNodeState::Unselected);
    if (selected) postNotification(Notify::kSomeUIGotFocus, this);
}

void HeroAvatar::onSomeUIGotFocus(const Ref* sender) {
    // Focus taken by this portrait or by its own hero's node keeps the selection; any other
    // sender, or none, ends it.
    if (sender != this && !(sender && hero() && sender == hero()->getHeroNode()))
        setHeroAvatarState(HeroAvatarState::Idle);
}

// Moves at once, unlike glideTo. A running glide has to stop first, or it would carry the portrait
// on.
void HeroAvatar::placeAvatar(int place) {
    place_ = place;
    stopAllActions();
    setPosition(getAvatarPos(place));
}

void HeroAvatar::refresh() {
    const Hero* shown = hero();
    if (!shown) return;
    levelLabel_->setString(std::to_string(shown->getLevel()));
    showShare(expBar_, shown->getExp(), static_cast<float>(shown->getExpRequire()));
    showShare(lifeBar_, shown->getHPLeft(), shown->getHP());
    // A dead hero with 6 of 20 seconds left is shaded by three tenths; a living one gets 0, which
    // clears the shade.
    showShare(revivalShade_, shown->isDead() ? shown->getRebornCDLeft() : 0, shown->getRebornCD());
    if (shown->isDead()) select(false);
    setColor(shown->isDead() ? kGray : kWhite);
}

bool HeroAvatar::containsTouchLocation(const Touch& touch) const {
    return Rect({}, getContentSize() + Size(8, 8) * minScale()).contains(convertTouchToNodeSpace(touch));
}

bool HeroAvatar::onAvatarTouchBegan(const Touch& touch) {
    velocity_.reset();
    touchBeganTime_ = platform::wallClockMicroseconds();
    isTouching_ = containsTouchLocation(touch);
    // A touch on the portrait is claimed, and an idle portrait lets other touches pass. Below this
    // line the portrait is selected and the touch lies outside it.
    if (isTouching_ || state_ == HeroAvatarState::Idle) return isTouching_;
    for (const auto& [id, other] : battle::menu().getHeroAvatars()) {
        // A touch on another portrait is left to that one, rather than sending this hero to the
        // ground beneath it.
        if (other->containsTouchLocation(touch)) return false;
    }
    HeroNode* node = hero() ? hero()->getHeroNode() : nullptr;
    // Subtracting the scroll turns a screen place into one on the field: x 500 with an offset of
    // -120 becomes 620. If the hero can't go there, the portrait stays selected and the touch
    // passes on.
    if (!node || !node->navigateHeroTo(touch.getLocation() - battle::scene().getScrollOffset())) return false;
    setHeroAvatarState(HeroAvatarState::Idle);
    return true;
}

void HeroAvatar::onAvatarTouchMoved(const Touch& touch) {
    // A touch that gave an order was claimed too, but must not drag the portrait.
    if (!isTouching_) return;
    velocity_.addTouchEvent(TouchEvent::now(touch.getLocation()));
    if (hasMovedBy(touch, 10)) {
        stopAllActions();
        setPosition(touch.getLocation());
        reorder(this, 0);
    }
    // Once its own frame is visible the frames are already running, and showing them again at each
    // move would pile up actions.
    if (!isLongTouch() || battle::menu().getAvatarsPosFrame()[place_]->isVisible()) return;
    showAvatarPosFrame(place_);
    if (place_ != 4) showAvatarPosFrame(place_ < kFirstOnRight ? firstFreePlace(5, 7) : firstFreePlace(0, 2));
}

void HeroAvatar::onAvatarTouchEnded(const Touch& touch) {
    hideAvatarPosFrames();
    if (!std::exchange(isTouching_, false)) return;
    if (isTap(touch)) {
        select(state_ == HeroAvatarState::Idle);
        // A tap may stray up to 25 units while dragging starts after 10, so a tap that strayed 15
        // has shifted the portrait and it is put back.
        return placeAvatar(place_);
    }
    velocity_.addTouchEvent(TouchEvent::now(touch.getLocation()));
    const Vec2 velocity = velocity_.computeVelocity();
    // A fling to the right at 1000 goes right even if it ends on the left half; at 300 the half
    // decides.
    const bool isFling = std::abs(velocity.x) > kFlingSpeed;
    toSide(isFling ? velocity.x > 0 : touch.getLocation().x > screenCenter().position.x, velocity);
}

void HeroAvatar::onAvatarTouchCancelled() {
    hideAvatarPosFrames();
    // Dragging never changes place_, so it still names the place to return to.
    if (std::exchange(isTouching_, false)) glideTo(place_, kGlideSeconds);
}

bool HeroAvatar::hasMovedBy(const Touch& touch, float designUnits) const {
    const Vec2 way = touch.getLocation() - touch.getStartLocation();
    // Compares the longer axis, not the distance: a move of 8 by 8 stays under a threshold of 10.
    return std::max(std::abs(way.x), std::abs(way.y)) > designUnits * minScale();
}

bool HeroAvatar::isLongTouch() const {
    return platform::wallClockMicroseconds() - touchBeganTime_ >= kLongestTapMicroseconds;
}

bool HeroAvatar::isTap(const Touch& touch) const {
    const Hero* tapped = hero();
    // A hero who is dead, dizzy or frozen can't be tapped, though the portrait can still be
    // dragged.
    const bool isAble = tapped && !tapped->isDead() && tapped->getRoleState() != RoleState::Dizzy &&
                        tapped->getRoleState() != RoleState::Frozen;
    return isAble && containsTouchLocation(touch) && !isLongTouch() && !hasMovedBy(touch, 25);
}

void HeroAvatar::toSide(bool right, Vec2 velocity) {
    if (right == (place_ >= kFirstOnRight)) return glideTo(place_, kGlideSeconds);
    // Faster flings glide for a shorter time: a speed of 200 gives 0.3 seconds, and 400 or more
    // gives the minimum of 0.2.
    const float seconds = std::max(0.4f - std::abs(velocity.x / 2000), kGlideSeconds);
    const int target = right ? firstFreePlace(kFirstOnRight, kPlaces - 1) : firstFreePlace(0, kFirstOnRight - 1);
    if (target == kNoPlace) return glideTo(place_, seconds);
    // Kept because glideTo overwrites place_ at once.
    const int vacated = place_;
    glideTo(target, seconds);
    // Going upwards, each portrait moves into the place just freed. When 0 is left, 1 goes to 0
    // and 2 to 1, while 3 stays, as it belongs to the next line.
    for (int place = vacated + 1; place <= endOfLine(vacated); ++place) {
        if (HeroAvatar* next = avatarAt(place)) next->glideTo(place - 1, 0.15f);
    }
}

void HeroAvatar::glideTo(int place, float seconds) {
    place_ = place;
    stopAllActions();
    runAction(easeOut(moveTo(seconds, getAvatarPos(place)), 2));
}
