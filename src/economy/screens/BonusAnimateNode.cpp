/*
 * Plays a skeleton animation whose events swap the icon through a day's list of bonus items, one
 * item per event. When the animation ends, the last item is labelled with its count, recorded,
 * granted and marked as claimed. `init` prepares the list and the icon, and nothing rolls until
 * `runAnimate` is called.
 */
#include "economy/screens/BonusAnimateNode.h"

#include "economy/DailyBonusController.h"
#include "economy/DailyBonusManager.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/KslPrefs.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr Rect kWindow{267, 185, 126, 131};

float iconScale(const std::string& name, bool isFirst) {
    if (name == GrantName::kEgg) return 0.486f;
    const bool isCrystal = name == GrantName::kBlueCrystal || name == GrantName::kPurpleCrystal;
    // Crystals shrink to 0.8 wherever they stand in the roll; a prop does so only after the first
    // place, where it keeps full size.
    return isCrystal || (name.starts_with("prop_") && !isFirst) ? 0.8f : 1;
}

} // namespace

bool BonusAnimateNode::init(int day) {
    day_ = day;
    rollArray_ = DailyBonusController::produceBonusImageRollArray(day);
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect(kWindow, {255, 255, 255, 255});
    skeleton_ = addSkeleton(add(this, ClippingNode::create(stencil), {0, 0}), "ui", "lottery.json", {0, 0});
    // Without the skeleton the node still counts as created, but `runAnimate` then does nothing
    // and no prize is granted.
    if (!skeleton_) return true;

    Node* holder = Node::create();
    icon_ = add(holder, Sprite::create(), {0, 0});
    skeleton_->bindNodeToBone(holder, "icon1");
    playAnimation(skeleton_, "start");
    return true;
}

void BonusAnimateNode::runAnimate() {
    // The check for an empty roll also protects `onRollEnd`, which takes the last item.
    if (!skeleton_ || rollArray_.empty()) return;
    skeleton_->stopAllActions();
    skeleton_->setEventListener([this] { onRollEvent(); });
    playAnimation(skeleton_, "1", [this] { onRollEnd(); });
}

void BonusAnimateNode::onRollEvent() {
    // Events beyond the end of the list leave the last picture in place.
    if (rollIndex_ >= rollArray_.size()) return;
    const DailyBonusItem& item = rollArray_[rollIndex_];
    setPicture(icon_, item.image + ".png");
    // The index moves on after the comparison, so only the first item is scaled as the first.
    icon_->setScale(iconScale(item.name, rollIndex_++ == 0));
}

void BonusAnimateNode::onRollEnd() {
    // The prize depends on the list alone, not on how many events have fired.
    const DailyBonusItem& prize = rollArray_.back();
    addLabel(icon_, "+" + std::to_string(prize.count), FntName::Title, centerOf(icon_).shifted(0, 30).scaled(4.0f / 9));
    KslPrefs::setDailyBonus(pictureKey(day_), prize.image);
    KslPrefs::setDailyBonusCount(countKey(day_), prize.count);
    DailyBonusController::addBonus(prize.name, prize.count, day_);
    DailyBonusManager::getInstance()->recordClaim(day_);
    // One flush at the end puts the record, the grant and the claim on disk together.
    KslPrefs::flush();
}
