/*
 * Builds the mana corner of the control bar and keeps its figures current. showMana also decides
 * whether the full crystal or the refill icon is in view, and only a visible refill icon answers
 * touches. A refill takes crystals through PropAdapter and adds mana through the battle menu.
 */
#include "hud/bar/ManaPanel.h"

#include "app/StatisticAdapter.h"
#include "battle/BattleAccess.h"
#include "economy/EconomyAdapter.h"
#include "economy/PropAdapter.h"
#include "framework/AudioMgr.h"
#include "hud/MenuController.h"
#include "hud/bar/BarKit.h"
#include "tasks/DailyTaskMgr.h"
#include "tutorial/TutorialKey.h"

using namespace bar;
using namespace engine;
using namespace ui;

namespace {

constexpr char kCrystal[] = "blue_crystal.png";

// The cast drops any fraction, so 2.9 would cost 2 crystals.
int refillPrice() { return static_cast<int>(EconomyAdapter::getManaRecover()); }

} // namespace

// The bottom bar must already have its parent, because the crystal offer and the spending effect
// are added there.
ManaPanel::ManaPanel(Node* bottomBar, bool hasOpponent) : controlBar_(bottomBar->getParent()) {
    // Each figure of the corner carries the crystal that it counts: the purse at the end of its plate, the refill's
    // price at the left of its own, as a spell's price carries a drop of mana.
    Node* purse = addPicture(bottomBar, "ui_crystal_bg_battle.png", onBottomBar(59, 49, 1));
    addPicture(purse, kCrystal, at(purse->getContentSize().width - 14, purse->getContentCenter().y).scaled(0.7f));
    crystals_ = addFigures(bottomBar, "", 18, onBottomBar(126, 64, 7).anchored(0.5, 0.5));
    showCrystals();

    addPicture(bottomBar, "ui_manabar_bg.png", onBottomBar(62, 10, 1));
    manaBar_ = addBar(bottomBar, "ui_manabar.png", onBottomBar(81, 19, 2));
    mana_ = addFigures(manaBar_, "100/200", 20, centerOf(manaBar_).z(7));
    if (hasOpponent) {
        // Stands one bar's width to the right of the player's own figures, and starts hidden.
        opponentMana_ =
            addFigures(manaBar_, "100/200", 20, centerOf(manaBar_).shifted(manaBar_->getContentSize().width, 0).z(7));
        opponentMana_->setOpacity(64);
        opponentMana_->setVisible(false);
    }

    addPicture(bottomBar, "ui_skill_bg.png", onScreen(7, 3).anchored(0, 0).z(3));
    fullIcon_ = addPicture(bottomBar, "ui_icon_crystal_l.png", onBottomBar(25, 20, 4));
    Node* plate = addPicture(bottomBar, "ui_skill_price.png", onBottomBar(23, 0, 5));
    addPicture(plate, kCrystal, at(9, plate->getContentCenter().y).scaled(0.5f).z(2));
    refillPrice_ = addFigures(plate, "0", 18, centerOf(plate).z(7));
    addMana_ = addPicture(bottomBar, "ui_addmana.png", onBottomBar(15, 11, 4));
    // The listener holds this panel's address, so the panel must live as long as the icon can be
    // touched.
    addMana_->addTouchListener([this](const Touch& touch) { return onAddManaClicked(touch); });
}

// The opponent's side may be shown only if the panel was built with one, since its label is null
// otherwise. Fractions are cut off: 99.9 of 200 reads 99/200.
void ManaPanel::showMana(const HUDInfo& side, bool opponent) {
    const float mana = side.getMana(), limit = side.getManaLimit();
    (opponent ? opponentMana_ : mana_)
        ->setString(corvane::format("%d/%d", static_cast<int>(mana), static_cast<int>(limit)));
    // The two icons speak for the player's own mana only.
    if (opponent) return;
    fullIcon_->setVisible(mana >= limit);
    addMana_->setVisible(mana < limit);
}

void ManaPanel::showCrystals() { crystals_->setString(std::to_string(PropAdapter::getCrystal())); }

void ManaPanel::showRefillPrice() { refillPrice_->setString(std::to_string(refillPrice())); }

bool ManaPanel::onAddManaClicked(const Touch& touch) {
    const float margin = 4 * minScale();
    // The touch area reaches a little beyond the picture on each side.
    const Rect area = Rect({}, addMana_->getContentSize()).expanded(margin, margin);
    // Returning false leaves the touch to whatever else wants it.
    if (!addMana_->isVisible() || !area.contains(addMana_->convertTouchToNodeSpace(touch))) return false;
    // A tap that ends the tutorial step is free: at a price of 0 the check below passes even with
    // no crystals.
    const int price = finishHint(TutorialKey::kManaRecover) ? 0 : refillPrice();
    // Every tap on the icon is its own, so that none reaches the field or the tower under it.
    if (PropAdapter::getCrystal() < price) {
        offerCrystals(controlBar_, true);
        return true;
    }
    corvane::playEffect("ui_addmana_bycrystal");
    PropAdapter::useCrystal(price);
    battle::menu().gainMana(battle::menu().getHUD()->getManaByCrystal(), false);
    // Counted before the price is read again for the label.
    ++EconomyAdapter::manaUseTimes;
    showRefillPrice();
    // A free refill is not reported as a purchase, does not count for the daily task and shows no
    // spending.
    if (price <= 0) return true;

    StatisticAdapter::buy("prop_gainMana", 1, price);
    reportEvent("btn_addMana");
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kAddMana, 1);
    showSpending(controlBar_, "blue_crystal.png", crystals_->getPosition() + Vec2(-10, 18) * minScale(), price, 18,
                 0.25f);
    return true;
}
