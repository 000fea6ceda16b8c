/*
 * Opens and closes a ring of buttons whose visibility is its only record of being open. Opening
 * posts a focus notice with the ring itself as sender; rings listen for that notice and dismiss
 * themselves unless they sent it, so opening one asks the others to close.
 */
#include "hud/TowerRing.h"

#include "battle/BattleAccess.h"
#include "battle/BattleSpace.h"
#include "framework/Notifications.h"
#include "hud/MenuController.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr float kPopSeconds = 0.15f;
constexpr float kClosedScale = 0.2f;

} // namespace

bool TowerRing::init() {
    ring_ = addPicture(this, "ui_tower_menu_bg.png", onScreen(0, 0).z(1));
    ring_->setVisible(false);

    // The touch goes on, so that one tap moves the ring to another site.
    addTouchListener([this](const Touch&) {
        if (isOpen()) dismiss();
        return false;
    });
    observe(Notify::kSomeUIGotFocus, [this](const Value& sender) { onSomeUIGotFocus(sender.asObject()); });
    return true;
}

void TowerRing::onSomeUIGotFocus(const Ref* sender) {
    if (sender != this) dismiss();
}

int TowerRing::wood() { return static_cast<int>(battle::menu().getHUD()->getWood()); }

void TowerRing::showRange(Sprite& ellipse, Vec2 center, float range, float margin) {
    // The picture is scaled so that its drawn part spans twice the range: for range 100, width 220
    // and margin 20 the scale is 1. The lower bound of 1 keeps the divisor above zero.
    const float scale = 2 * range / std::max(1.0f, ellipse.getContentSize().width - margin);
    const Vec2 stretch = ui::toScreen({scale, scale * kRangeFlatness});
    ellipse.setScale(stretch.x, stretch.y);
    ellipse.setPosition(center);
    ellipse.setVisible(true);
}

Sprite* TowerRing::addRangeEllipse() {
    Sprite* ellipse = addPicture(this, "images/ui_tower_range.png", onScreen(0, 0));
    ellipse->setVisible(false);
    return ellipse;
}

bool TowerRing::isOpen() const { return ring_->isVisible(); }

void TowerRing::openRing(int portalIndex, Vec2 screenPoint) {
    portalIndex_ = portalIndex;
    // Without this, a closing still under way would hide the reopened ring and run its callback.
    ring_->stopAllActions();
    ring_->setPosition(screenPoint);
    ring_->setVisible(true);
    ring_->setScale(kClosedScale * minScale());
    ring_->runAction(scaleTo(kPopSeconds, minScale()));
    postNotification(Notify::kSomeUIGotFocus, this);
}

// The callback comes after the hiding, so isOpen already answers false when it runs.
void TowerRing::closeRing(std::function<void()> whenClosed) {
    ring_->runAction(sequence(scaleTo(kPopSeconds, kClosedScale * minScale()), hide(), call(std::move(whenClosed))));
}
