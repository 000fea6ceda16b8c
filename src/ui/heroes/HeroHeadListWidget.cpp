/*
 * Draws the row of hero heads and keeps three things in step with it: the cards, the selected hero
 * and the battle list. A tap on a head runs through selectHero, which shows one card, hides the
 * others and reloads the table. Changes to the battle list come in through onHeroBattle;
 * sortHeroByBattle then reorders the heads and saveBattleList stores the list. The cells are
 * rebuilt from stored flags on every reload, so a flag has to be changed before the reload that
 * should show it.
 */
#include "ui/heroes/HeroHeadListWidget.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "economy/screens/BuyHeroAdapter.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/StringUtil.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"
#include "ui/heroes/HeroWidget.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;

namespace {

bool isNew(const std::string& hero) {
    return (hero == "Assassin" && KslPrefs::getAssassHasNew()) || (hero == "Wizard" && KslPrefs::getWizardHasNew());
}

void markAsSeen(const std::string& hero) {
    if (hero == "Assassin") KslPrefs::setAssassHasNew(false);
    if (hero == "Wizard") KslPrefs::setWizardHasNew(false);
}

} // namespace

HeroHeadListWidget* HeroHeadListWidget::create(std::vector<std::string> heroNames, const std::string& heroName,
                                               const std::string& pageName) {
    return engine::create<HeroHeadListWidget>(std::move(heroNames), heroName, pageName);
}

bool HeroHeadListWidget::init(std::vector<std::string> heroNames, const std::string& heroName,
                              const std::string& pageName) {
    heroNames_ = std::move(heroNames);
    // Needs heroNames_, from which it picks the heroes when the controller has no battle list.
    loadBattleList();

    tableView_ =
        TableView::create(this, screenSize(446, 100), ScrollView::Direction::Horizontal, TableView::FillOrder::TopDown);
    add(this, tableView_, toScreen({280, 483}));
    for (const auto& name : heroNames_) addChild(cards_.emplace_back(HeroWidget::create(name)));

    // The table and the cards must exist by now: this reloads the one and shows or hides the
    // others. The page is chosen afterwards, on the card that has just been shown.
    selectHero(heroName);
    if (HeroWidget* card = findCard(heroName)) card->onSelect(pageName);
    return true;
}

void HeroHeadListWidget::loadBattleList() {
    battleList_ = UIHeroController::getInstance()->getBattleHeros();
    if (!battleList_.empty()) return;
    std::ranges::copy_if(heroNames_, std::back_inserter(battleList_), KslPrefs::getHeroHasBattle);
    saveBattleList();
}

// The names are stored as one string in list order, for example "Wizard,Warrior", so a name must
// not contain a comma.
void HeroHeadListWidget::saveBattleList() const {
    if (battleList_.empty()) return;
    corvane::CVUserDefault::setStringForKey(UIHeroController::kBattleListKey, strutil::joint(battleList_, ","));
    corvane::CVUserDefault::flush();
}

void HeroHeadListWidget::onEnter() {
    Node::onEnter();
    for (const auto& name : heroNames_) {
        // Brings the list in line with the stored flags: a hero that is not both owned and taken
        // drops out, and a missing one is put in front. onHeroBattle leaves heroNames_ alone, so
        // the loop may run over it; the sort, which changes it, has to wait until the loop is
        // done.
        onHeroBattle(name, KslPrefs::getHeroHasBuy(name) && KslPrefs::getHeroHasBattle(name), false);
    }
    sortHeroByBattle();
    observe(Notify::kHeroHasBuy, [this](const Value& hero) { onBuyHeroSuccess(hero.asString()); });
}

void HeroHeadListWidget::onExit() {
    Node::onExit();
    unobserve(Notify::kHeroHasBuy);
}

HeroWidget* HeroHeadListWidget::findCard(const std::string& heroName) const {
    const auto card = std::ranges::find(cards_, heroName, &HeroWidget::getHeroName);
    return card == cards_.end() ? nullptr : *card;
}

// A name without a card hides every card and leaves no head with a border.
void HeroHeadListWidget::selectHero(const std::string& heroName) {
    selectedHero_ = heroName;
    for (HeroWidget* card : cards_) card->getHeroName() == heroName ? card->show() : card->hide();
    tableView_->reloadData();
}

void HeroHeadListWidget::onHeroBattle(const std::string& heroName, bool take, bool animate) {
    if (take) {
        if (HeroWidget* card = findCard(heroName)) card->onHeroBattle(animate);
        // A hero already in the list keeps its place, so repeated calls neither duplicate nor
        // reorder it.
        if (std::ranges::count(battleList_, heroName) == 0) battleList_.insert(battleList_.begin(), heroName);
    } else {
        std::erase(battleList_, heroName);
    }
    tableView_->reloadData();
}

void HeroHeadListWidget::sortHeroByBattle() {
    // Each name is removed before the whole list goes in front, so no head appears twice. With
    // heads Warrior, Assassin, Wizard and the list Wizard, Warrior, the result is Wizard, Warrior,
    // Assassin.
    for (const auto& name : battleList_) std::erase(heroNames_, name);
    heroNames_.insert(heroNames_.begin(), battleList_.begin(), battleList_.end());
    tableView_->reloadData();
}

void HeroHeadListWidget::onBuyHeroSuccess(const std::string& heroName) {
    if (HeroWidget* card = findCard(heroName)) card->onUpdateEquDot();
    tableView_->reloadData();
}

Size HeroHeadListWidget::tableCellSizeForIndex(TableView*, int) { return screenSize(72, 80); }

TableViewCell* HeroHeadListWidget::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the pictures of the hero it showed before.
    cell->removeAllChildren();
    cell->setTag(index);

    const std::string& hero = heroNames_[index];
    const Spot spot = onScreen(40, 45);
    Sprite* head = addPicture(cell, hero + "_head.png", spot.named(hero));
    head->setOpacity(KslPrefs::getHeroHasBuy(hero) ? 255 : 127);
    if (isNew(hero)) addRedDot(head, {60, 60});
    if (hero == selectedHero_) {
        addPicture(cell, "hero_select_border.png", spot.scaled(1.2f))->runAction(scaleTo(0.15f, minScale()));
    }
    // Half the head's size less 4 units each way, in screen scale. A centre of (40, 40) at scale 1
    // gives (36, 36), and with y negated the flag sits right of and below the middle of the head.
    const Vec2 toCorner = (head->getContentCenter() - Vec2(4, 4)) * minScale();
    addPicture(cell, "hero_battle_flag.png", spot.shifted(toCorner.x, -toCorner.y).named(hero + "_battle_flag"))
        ->setVisible(KslPrefs::getHeroHasBattle(hero));
    return cell;
}

void HeroHeadListWidget::tableCellTouched(TableView*, TableViewCell* cell) {
    corvane::playEffect("ui_select");
    // Taken before selectHero reloads the table, since cells are reused for other indexes.
    const std::string hero = heroNames_[cell->getIdx()];
    // Has to come before selectHero, whose reload draws the red dot from this flag.
    markAsSeen(hero);
    selectHero(hero);
    // On the channel tested here a tap on an unowned hero only selects it; elsewhere the purchase
    // starts as well.
    if (!BuildConfig::getInstance()->isTencentChannel() && !KslPrefs::getHeroHasBuy(hero)) {
        BuyHeroAdapter::onBuy(dynamic_cast<GameUILayer*>(getParent()), hero, true);
    }
}
