/*
 * Turns touches on the battlefield into selecting a hero and sending it somewhere. The start of a
 * touch either selects, deselects or sets canMove_, and its end goes through navigateHeroTo, which
 * asks sendHeroTo for a way and marks the answer on the field. select keeps the hero's portrait in
 * step with state_. Controls take the selection from each other through the kSomeUIGotFocus
 * notification. The hero is looked up by id at each use and may be absent.
 */
#include "units/heroes/HeroNode.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/FieldMarker.h"
#include "battle/map/MapController.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "hud/HeroAvatar.h"
#include "hud/MenuController.h"
#include "hud/UpgradeLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

using namespace engine;
using corvane::cvlog;

namespace {

HeroAvatar* avatarOf(int heroId) {
    const auto& avatars = battle::menu().getHeroAvatars();
    const auto found = avatars.find(heroId);
    return found != avatars.end() ? found->second.get() : nullptr;
}

// Runs only after an accepted order, so a refused tap leaves the tutorial open.
void finishSelectHeroTutorial() {
    if (!TutorialAdapter::needTutorial(TutorialKey::kSelectHero)) return;
    TutorialAdapter::remove_shadowLayer(&battle::scene());
    TutorialAdapter::finishTutorial(TutorialKey::kSelectHero);
    corvane::Game::getInstance()->resume();
}

// Works on a copy and keeps the origin: a rect 90 high from y = 0 becomes 0 to 30.
Rect lowerThird(Rect rect) {
    rect.size.height /= 3;
    return rect;
}

} // namespace

HeroNode* HeroNode::createWithSpriteFrame(SpriteFrame* frame, const Rect& bound) {
    auto* node = make<HeroNode>();
    node->setSpriteFrame(frame);
    node->bound_ = bound;
    node->addRing();
    return node;
}

// Needs bound_, so the factory sets that first. The ring stays hidden until setHeroNodeState finds
// it by its tag.
void HeroNode::addRing() {
    const auto ring = makeSkeletonEffect("selected");
    if (!ring) return;
    attach(ring.node, this, {bound_.midX(), bound_.minY()}, -1);
    ring.node->setTag(kRingTag);
    ring.node->setVisible(false);
}

void HeroNode::onEnter() {
    Sprite::onEnter();
    addTouchListener([this](const Touch& touch) { return onHeroNodeTouchBegan(touch); })->onEnded =
        [this](const Touch& touch) { onHeroNodeTouchEnded(touch); };
    observe(Notify::kSomeUIGotFocus, [this](const Value& sender) { onSomeUIGotFocus(sender.asObject()); });
}

void HeroNode::onExit() {
    // The callbacks capture this, so they must go before the node leaves the scene.
    removeAllListeners();
    unobserveAll();
    Sprite::onExit();
}

Hero* HeroNode::hero() const { return battle::heroes().getHeros().find(heroId_); }

Hero* HeroNode::ableHero() const {
    Hero* owner = hero();
    return owner && !owner->isHeld() && !owner->isDead() ? owner : nullptr;
}

// The Ground fallback matters to sendHeroTo: Air is returned only when the hero exists, so its
// direct use of hero() there can't meet a null.
RoleType HeroNode::getRoleType() const { return hero() ? hero()->getRoleType() : RoleType::Ground; }

void HeroNode::setHeroNodeState(HeroNodeState state) {
    const Hero* owner = hero();
    // A repeated state returns here, which keeps the ring's animation from starting over.
    if (state == state_ || (owner && owner->getpvpFT() == PVPFaction::Red && !battle::isPVPEdit())) return;
    state_ = state;
    Node* ring = getChildByTag(kRingTag);
    if (!ring) return;
    ring->stopAllActions();
    ring->setVisible(state == HeroNodeState::Selected);
    if (state != HeroNodeState::Selected) return;

    const auto circle = [](Node* node) { runOnBattleClock(node, repeatForever(SkAnimate::createFor(node, "loop"))); };
    // The opening plays once and then hands over to the endless loop. The stopAllActions above
    // ends whichever of the two was still running.
    runOnBattleClock(ring, sequence(SkAnimate::createFor(ring, "start"), call(circle)));
    // This node hears its own notification too; onSomeUIGotFocus ignores it by its sender.
    if (canFollowUserOrder_) postNotification(Notify::kSomeUIGotFocus, this);
    // The selection sound is skipped while the hero's entrance sound still plays.
    if (owner && !corvane::AudioMgr::getInstance()->isPlaying("hero_show_" + owner->getName())) {
        corvane::playEffect("select_" + owner->getName());
    }
}

void HeroNode::select(bool selected) {
    setHeroNodeState(selected ? HeroNodeState::Selected : HeroNodeState::Unselected);
    if (HeroAvatar* avatar = avatarOf(heroId_)) {
        avatar->setHeroAvatarState(selected ? HeroAvatarState::Selected : HeroAvatarState::Idle);
    }
}

void HeroNode::onSomeUIGotFocus(const Ref* sender) {
    // The null test comes first because avatarOf may also return null, and a null sender would
    // then pass for the hero's own portrait.
    const bool isOwn = sender && (sender == this || sender == avatarOf(heroId_));
    if (canFollowUserOrder_ && !isOwn) setHeroNodeState(HeroNodeState::Unselected);
}

bool HeroNode::containsTouchLocation(const Touch& touch) const {
    const float margin = 4 * artScale();
    Rect body = bound_.expanded(margin, margin);
    // The dragon hovers well above its feet.
    if (const Hero* owner = hero(); owner && owner->getName() == "DragonWarrior") body.origin.y += getContentCenter().y;
    return body.contains(convertTouchToNodeSpace(touch));
}

bool HeroNode::onHeroNodeTouchBegan(const Touch& touch) {
    // Cleared first, so that every early return below leaves no move order pending.
    canMove_ = false;
    if (const UpgradeLayer* menu = battle::scene().getUpgradeLayer(); menu && menu->displaying()) return false;
    const bool touched = containsTouchLocation(touch);
    // A unit that takes no orders can still show its information, but it never claims the touch.
    if (!canFollowUserOrder_) {
        if (touched) postNotification(Notify::kDisplayUnitInfo, heroId_);
        return false;
    }
    if (!ableHero()) return false;
    if (state_ == HeroNodeState::Unselected) {
        if (!touched) return false;
        // canMove_ is still false here, so lifting the finger after the selecting touch doesn't
        // send the hero off.
        select(true);
        postNotification(Notify::kSomeUIGotFocus, this);
        postNotification(Notify::kDisplayUnitInfo, heroId_);
        return true;
    }
    // A touch on the lower third of a selected hero deselects it. The touch is still claimed, but
    // its end finds the node unselected and gives no order.
    if (touched && lowerThird({{}, getContentSize()}).contains(convertTouchToNodeSpace(touch))) {
        select(false);
        return true;
    }
    // A touch on a tower is no move order and is left unclaimed.
    canMove_ =
        !battle::towers().getTowers().findIf([&touch](const Tower& tower) { return tower.containsTouch(touch); });
    return canMove_;
}

void HeroNode::onHeroNodeTouchEnded(const Touch& touch) {
    // The hero may have died or been held since the touch began.
    if (!ableHero()) return;
    if (state_ == HeroNodeState::Selected) navigateHeroTo(touch.getLocation() - battle::scene().getScrollOffset());
    canMove_ = false;
}

bool HeroNode::navigateHeroTo(Vec2 point) {
    // A point at the hero's own feet is ignored without a cross. The scroll offset that the caller
    // took off is added back for the conversion to node space.
    if (!canMove_ || lowerThird(bound_).contains(convertToNodeSpace(point + battle::scene().getScrollOffset()))) {
        return false;
    }
    // After a refusal the hero stays selected, so the player can pick another point.
    if (!sendHeroTo(toField(point))) {
        cvlog("HeroNode attempt to move to forbidden pos");
        kRefusalCross.show(point);
        return false;
    }
    select(false);
    kOrderFlag.show(point + Vec2(0, 1));
    finishSelectHeroTutorial();
    return true;
}

// A flyer needs only a reachable end point and goes there in a straight line; other heroes need a
// route from the map.
bool HeroNode::sendHeroTo(Vec2 fieldPoint) {
    if (getRoleType() != RoleType::Air) return battle::map().routeHero(heroId_, fieldPoint, true);
    if (!battle::map().isReachable(fieldPoint)) return false;
    hero()->relocate({hero()->getPosition(), fieldPoint}, true);
    cvlog("ooooooooooooo---> order hero to move to pos {%.0f, %.0f}", fieldPoint.x, fieldPoint.y);
    return true;
}
