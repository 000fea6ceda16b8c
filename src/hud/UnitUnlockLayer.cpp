/*
 * Builds the cards of a unit popup and takes popups off the stack that they share in the battle
 * scene. The close button shrinks the cards before it removes the popup, while closeTopPopup
 * removes at once. Both end in removePopup, which brings the next popup into view or, after the
 * last, resumes the game and removes the stack too.
 */
#include "hud/UnitUnlockLayer.h"

#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "engine/render/TextureCache.h"
#include "framework/Game.h"
#include "framework/QVAnimation.h"
#include "hud/UnitCards.h"
#include "ui/Layout.h"
#include "ui/handbook/HandbookAdapter.h"

using namespace engine;
using namespace ui;

namespace {

Node* popupStack() { return battle::scene().getChildByTag(HandbookAdapter::kPopupContainerTag); }

/// Null is an empty stack's.
void removePopup(Node* popup) {
    Node* stack = popupStack();
    if (!stack) return;
    stack->removeChild(popup);
    UnitUnlockLayer::showTopPopupOnly(*stack);
    if (stack->getChildrenCount() > 0) return;
    corvane::Game::getInstance()->resume();
    stack->removeFromParent();
}

} // namespace

UnitUnlockLayer* UnitUnlockLayer::create(const std::string& name, const std::string& secondName, UnitType type) {
    return engine::create<UnitUnlockLayer>(name, secondName, type);
}

bool UnitUnlockLayer::init(const std::string& name, const std::string& secondName, UnitType type) {
    addShade(this, 128);
    swallowTouches(this);
    const bool single = secondName.empty();
    // A single card stands at 480; a pair stands 180 to either side of that, at 300 and 660.
    if (!createUnlockItem(single ? 480 : 300, name, type)) return false;
    if (!single && !createUnlockItem(660, secondName, type)) return false;
    // Enemy cards play the dialog animation singly or in pairs, a hero's only when it is alone.
    if (type == UnitType::Enemy || (single && type == UnitType::Hero))
        std::ranges::for_each(cards_, QVAnimation::playDialogAnimation);
    return true;
}

bool UnitUnlockLayer::createUnlockItem(float x, const std::string& name, UnitType type) {
    Node* card = addPanel(this, "ui_paper_9.png", kUnitCardSize, onScreen(x, 288), {147, 66, 147, 66});
    cards_.push_back(card);
    addButton(card, "close.png", at(315, 443).z(1), withSound([this] { onClose(); }));
    // Noted here so that onExit can drop the big portrait from the texture cache.
    if (type == UnitType::Enemy || type == UnitType::Hero) loadedTextures_.push_back(bigPortraitOf(name));
    return fillUnitCard(card, name, type);
}

void UnitUnlockLayer::onClose() {
    // The exchange returns the old value, so only the first tap gets past; another during the 0.15
    // seconds of shrinking would queue a second removal.
    if (std::exchange(closing_, true)) return;
    constexpr float kSeconds = 0.15f;
    for (Node* card : cards_) card->runAction(scaleTo(kSeconds, 0.2f * minScale()));
    runAction(sequence(delay(kSeconds), call(removePopup)));
}

void UnitUnlockLayer::showTopPopupOnly(Node& stack) {
    // On an empty stack the loop body never runs, so back() is not called without a popup.
    const auto& popups = stack.getChildren();
    for (const auto& popup : popups) popup->setVisible(popup == popups.back());
}

void UnitUnlockLayer::closeTopPopup() {
    if (const Node* stack = popupStack())
        removePopup(stack->getChildren().empty() ? nullptr : stack->getChildren().back().get());
}

void UnitUnlockLayer::onExit() {
    Layer::onExit();
    for (const std::string& file : loadedTextures_) TextureCache::getInstance()->removeTextureForKey(file);
}
