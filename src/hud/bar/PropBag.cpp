/*
 * Folds four battle props out of a bag button and spends one per tap, from stock or for purple
 * crystals. The constructor turns a table of kinds into slots, and a tap on the bag switches
 * between open() and dismissPropsBg(), which animate those slots and the shade behind them.
 * isOpen_ changes at once, whereas the shade stays visible until its closing animation has ended;
 * together they decide what a tap on the bag does. A prop that was used ends in
 * refreshNumLabelState(), so that the labels follow the new stock.
 */
#include "hud/bar/PropBag.h"

#include <optional>

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "economy/CrystalManager.h"
#include "economy/PropAdapter.h"
#include "economy/SupplyTunables.h"
#include "hud/MenuController.h"
#include "hud/bar/BarKit.h"
#include "tutorial/TutorialKey.h"

using namespace bar;
using namespace engine;
using namespace ui;

// One row of the prop table. `use` triggers the prop's effect, and its answer decides whether the
// player is charged: false ends the tap before stock or crystals are touched.
struct PropBag::Kind {
    const char* stockKey;
    const char* picture;
    float y;
    const char* priceKey;
    const char* purchase;
    bool (MenuController::*use)();

    /// None when the configuration gives no price: such a prop is not for sale, rather than free.
    std::optional<float> price() const {
        const auto& values = GlobalConfig::getInstance()->getValues();
        const auto found = values.find(priceKey);
        if (found == values.end() || found->second.empty()) return std::nullopt;
        return GlobalConfig::getInstance()->getFloatValue(priceKey);
    }
};

namespace {

constexpr float kButtonScale = 0.85f;
constexpr float kStagger = 0.04f;
constexpr int kShadeTag = 1000;
constexpr Color3 kPriceColor{255, 253, 51};

Action* fillTo(float percentage) { return easeOut(progressTo(0.2f, percentage), 4); }

} // namespace

PropBag::PropBag(Node* bottomBar, bool offered) : controlBar_(bottomBar->getParent()) {
    // Static because the slots keep pointers to these rows for as long as the bag exists.
    static constexpr Kind kKinds[] = {
        {PropKey::kFreeze, "ui_prop_frozen.png", 417, "freezeAllCostByPurple", "um_buy_battle_freezeAll",
         &MenuController::freezeAll},
        {PropKey::kFireRain, "ui_prop_firerain.png", 325, "fireRainsCostByPurple", "buy_battle_callFirerains",
         &MenuController::prop_callFireRains},
        {PropKey::kReinforcement, "ui_prop_reinforcement.png", 235, "callSolidersCostByPurple",
         "buy_battle_callSoliders", &MenuController::prop_callSoliders},
        {PropKey::kLives, "ui_prop_lives.png", 141, "gainLifeCostByPurple", "um_buy_battle_gainLife",
         &MenuController::prop_gainLife},
    };
    shade_ = ProgressTimer::createBar(makePicture("ui_prop_shade.png"));
    const Size size = shade_->getContentSize();
    put(bottomBar, shade_, onScreen(881 + size.width / 2, 465 - size.height).anchored(0.5, 0).tagged(kShadeTag));
    shade_->setScaleY(toScreen({0, 1}).y);
    shade_->setMidpoint({0, 0});
    // With the midpoint at the bottom and change along y alone, the shade grows upwards at full
    // width.
    shade_->setBarChangeRate({0, 1});
    shade_->setVisible(false);

    for (const Kind& kind : kKinds) addSlot(bottomBar, kind);
    bagButton_ =
        addPlainButton(bottomBar, "ui_prop_bag_0.png", onScreen(968, 0).anchored(1, 0), [this] { onPropBagClicked(); });
    // The slots are built even when the bag is not offered, so the other methods need no check for
    // missing nodes.
    bagButton_->setVisible(offered);
    refreshNumLabelState();
}

void PropBag::addSlot(Node* bottomBar, const Kind& kind) {
    // Captures an index, not a reference, since growing slots_ may move its elements. The size at
    // this point is the index that the push_back at the end gives to the new slot.
    const auto onTap = [this, index = slots_.size()] { onPropClicked(slots_[index]); };
    MenuItem* button = addGreyableButton(bottomBar, kind.picture, onScreen(911, kind.y).scaled(kButtonScale), onTap);
    button->setVisible(false);
    // The button is scaled to 0.85 and passes that on to its children; the inverse factor cancels
    // it, so that tag and figures keep their own size.
    const Spot foot = at(button->getContentCenter().x, 0).scaled(1 / kButtonScale);
    Node* tag = addPicture(button, "ui_price.png", foot.z(2));
    Node* crystal = addPicture(tag, "purple_crystal.png",
                               at(tag->getContentSize().width / 4, tag->getContentCenter().y).scaled(0.6f));
    slots_.push_back({&kind, button, addFigures(button, "", 22, foot.z(7)), tag, crystal});
}

void PropBag::refreshNumLabelState() {
    for (const Slot& slot : slots_) {
        const int stock = PropAdapter::getPropNum(slot.kind->stockKey);
        const std::optional<float> price = slot.kind->price();
        // Stock goes before price. With 2 in stock the label is a white "x2"; with none and a
        // price of 30 it is a yellow "x30" on the tag, moved right of the crystal; with neither it
        // is "x0".
        const bool forSale = stock <= 0 && price;
        slot.priceTag->setVisible(forSale);
        slot.count->setString("x" + std::to_string(forSale ? static_cast<int>(*price) : std::max(stock, 0)));
        slot.count->setPositionX(slot.button->getContentCenter().x + (forSale ? 10 : 0));
        slot.count->setColor(forSale ? kPriceColor : kWhite);
    }
}

void PropBag::onPropBagClicked() {
    if (isOpen_) {
        dismissPropsBg();
    } else if (!shade_->isVisible()) {
        open();
    }
}

void PropBag::open() {
    isOpen_ = true;
    finishHint(TutorialKey::kPropBag);
    reportEvent("btn_openBag");
    playButtonSound();
    shade_->stopAllActions();
    shade_->setVisible(true);
    shade_->runAction(fillTo(100));
    // Counts down from 4, giving delays of 0.16, 0.12, 0.08 and 0.04 seconds: the lowest prop,
    // last in the table, appears first. Closing counts up from 0, so there the topmost goes first.
    float turn = static_cast<float>(slots_.size());
    for (const Slot& slot : slots_) {
        slot.button->stopAllActions();
        slot.button->runAction(sequence(delay(kStagger * turn--), show(), scaleTo(0.05f, kButtonScale * minScale())));
    }
    setButtonPicture(bagButton_, "ui_prop_bag_1.png");
}

void PropBag::dismissPropsBg() {
    isOpen_ = false;
    // The bag may be closed while it is still unfolding; without the stop, the opening actions
    // would go on against the closing ones.
    shade_->stopAllActions();
    shade_->runAction(sequence(fillTo(0), hide()));
    float turn = 0;
    for (const Slot& slot : slots_) {
        slot.button->stopAllActions();
        slot.button->runAction(
            sequence(delay(kStagger * turn++), show(), scaleTo(0.05f, 0.2f * kButtonScale * minScale()), hide()));
    }
    setButtonPicture(bagButton_, "ui_prop_bag_0.png");
}

void PropBag::onPropClicked(const Slot& slot) {
    // The buttons remain visible for a moment after closing has begun, and a tap on one must not
    // spend anything then.
    if (!isOpen_) return;
    const Kind& kind = *slot.kind;
    const bool inStock = PropAdapter::getPropNum(kind.stockKey) > 0;
    const std::optional<float> offered = kind.price();
    if (!inStock && !offered) return;
    const float price = inStock ? 0 : *offered;
    if (static_cast<float>(CrystalManager::getInstance()->getCoin(CrystalType::Purple)) < price)
        return offerCrystals(controlBar_, false);
    // The effect comes before the payment, so a prop that cannot be used now costs neither stock
    // nor crystals.
    if (!(battle::menu().*kind.use)()) return;
    playButtonSound();

    if (inStock) {
        PropAdapter::useOneProp(kind.stockKey);
    } else {
        PropAdapter::usePurpleCrystal(static_cast<int>(price));
        StatisticAdapter::use(kind.purchase, 1, price * 100);
        const Vec2 point = slot.crystal->convertToWorldSpace(slot.crystal->getPosition()) + toScreen({0, 15});
        showSpending(controlBar_, "purple_crystal.png", point, static_cast<int>(price), 22, 0.5f * kButtonScale);
    }
    refreshNumLabelState();
}
