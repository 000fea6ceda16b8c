/*
 * Shows a hero's description and three figures, and switches between a buy button with a price and
 * a button that takes the hero into battle or out again. init builds the labels and buttons once,
 * and setViewData then fills them from the stored flags whenever something may have changed. Taps
 * on the battle button end in onHeroBattleToParent, which passes the change to the strip of heads
 * and refreshes this page. A hidden page skips refreshes, because show makes up for them.
 */
#include "ui/heroes/HeroInfoWidget.h"

#include <algorithm>

#include "app/GlobalConfig.h"
#include "battle/UnitFactory.h"
#include "economy/MXUtil.h"
#include "economy/screens/BuyHeroAdapter.h"
#include "equipment/EquipmentSystem.h"
#include "framework/AudioMgr.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/Mission.h"
#include "ui/heroes/HeroHeadListWidget.h"
#include "ui/heroes/HeroTutorial.h"
#include "ui/heroes/HeroWidget.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;

namespace {

// One row of figures: its icon, the function that reads the hero's own value, and the piece of
// equipment and property that supply the bonus.
struct Stat {
    const char* icon;
    int (*baseOf)(const std::string& hero);
    const char* piece;
    const char* property;
};

// Rows are matched to statRows_ by index, so this table needs as many entries as that array has.
constexpr Stat kStats[] = {
    {"handbook_att_0.png", FileStorage::getHeroBaseHp, EquipmentPiece::kHelmet, "hp"},
    {"handbook_att_2.png", FileStorage::getHeroBaseAttack, EquipmentPiece::kWeapon, "attack"},
    {"talent_att_0.png", FileStorage::getHeroBaseArmor, EquipmentPiece::kArmor, "armor"},
};

constexpr Color3 kBonusColor{198, 245, 63};

} // namespace

bool HeroInfoWidget::init() {
    const std::string& hero = getHeroName();
    addFrame();
    addHeading(StringTunables::getString("hero_ablility"), 431, 428);
    addStatRows();
    addHeading(StringTunables::getString(hero + "_name"), 438, 331);
    addParagraph(StringTunables::getString(hero + "_des"), 438, 294);
    addButtons();
    priceText_ = addParagraph("", 438, 136);

    // For this lesson the hero starts out of battle. The flag is cleared before setViewData reads
    // it, so the button offers to take the hero, and a tap leads to onToggleHeroBattle.
    if (hero == HeroTutorial::kHero && TutorialAdapter::needTutorial(TutorialKey::kBattleHero)) {
        KslPrefs::setHeroHasBattle(hero, false);
        TutorialAdapter::add_battle_hero(this, TutorialAdapter::kZOrder);
    }
    setViewData();
    return true;
}

void HeroInfoWidget::addStatRows() {
    for (std::size_t row = 0; row < statRows_.size(); ++row) {
        // The rows stand side by side, 157 units apart: x is 465, 622 and 779.
        const double x = 465 + 157 * row;
        const Spot figure = onScreen(x, 372).anchored(0, 0.5).scaled(0.5f);
        stretch(addPanel(this, "ui_skill_bar_bg.png", {121, 25}, onScreen(x + 35, 372)));
        // Both labels start at the same spot; updateStatRows moves the bonus once the width of the
        // base figure is known.
        statRows_[row] = {addLabel(this, "", FntName::Title, figure),
                          addLabel(this, "", FntName::Title, figure.tinted(kBonusColor))};
        addPicture(this, kStats[row].icon, onScreen(x - 24, 372));
    }
}

void HeroInfoWidget::addButtons() {
    const Spot spot = onScreen(kMainButtonPosition);
    battleButton_ =
        addButton(this, "hero_batttle_btn.png", spot.named("battle"), withSound([this] {
                      // The flag is read at the time of the tap, so one button serves both
                      // directions.
                      KslPrefs::getHeroHasBattle(getHeroName()) ? onUnbattleHeroClicked() : onToggleHeroBattle();
                  }));
    battleCaption_ = addLabel(battleButton_, "", FntName::Button, centerOf(battleButton_));

    buyButton_ = addButton(this, "btn_yellow_normal.png", spot.named("buy"),
                           withSound([this] { BuyHeroAdapter::onBuy(card_.getGameUILayer(), getHeroName(), false); }));
    addCaption(buyButton_, getHeroName() == "DragonWarrior" ? "promo_code" : "ui_button_buy");
}

void HeroInfoWidget::show() {
    // The figures come from the prototypes, into which talents and equipment are folded as they load.
    UnitFactory::getInstance()->loadHeroProtoWithFile("data/heroes.xml");
    setViewData();
    HeroPage::show();
}

void HeroInfoWidget::onEnter() {
    HeroPage::onEnter();
    // A hidden page can wait, as show refreshes it before it appears.
    if (isVisible()) setViewData();
    observe(Notify::kHeroHasBuy, [this](const Value& hero) {
        if (isVisible() && hero.asString() == getHeroName()) setViewData();
    });
}

void HeroInfoWidget::onExit() {
    HeroPage::onExit();
    unobserveAll();
}

// Safe to repeat, since it only sets texts and visibility on nodes that init has made. The caption
// is updated only for an owned hero and the price only for one still to be bought, as the other is
// hidden.
void HeroInfoWidget::setViewData() {
    updateStatRows();

    const bool isOwned = KslPrefs::getHeroHasBuy(getHeroName());
    battleButton_->setVisible(isOwned);
    buyButton_->setVisible(!isOwned);
    priceText_->setVisible(!isOwned);
    if (isOwned) {
        const bool isTaken = KslPrefs::getHeroHasBattle(getHeroName());
        battleCaption_->setString(
            StringTunables::getString(isTaken ? "ui_button_hero_unbattle" : "ui_button_hero_battle"));
    } else {
        priceText_->setString(describePrice());
    }
}

void HeroInfoWidget::updateStatRows() {
    for (std::size_t row = 0; row < statRows_.size(); ++row) {
        const Stat& stat = kStats[row];
        const auto [base, bonus] = statRows_[row];
        const float added = EquipmentSystem::getInstance()->getEquipmentValue(getHeroName(), stat.piece, stat.property);
        base->setString(std::to_string(stat.baseOf(getHeroName())));
        // The cast drops the fraction, so an added 12.7 reads "+12"; without a bonus the label
        // shows "+0".
        bonus->setString("+" + std::to_string(static_cast<int>(added)));
        // The labels are anchored at their left edge, so the bonus begins where the base figure
        // ends. The base text must be set first, or the width would be that of the old number.
        bonus->setPositionX(base->getPositionX() + base->getBoundingBox().size.width);
    }
}

std::string HeroInfoWidget::describePrice() const {
    const float price = GlobalConfigAdapter::getInstance()->getFloatValue(getHeroName() + "_price");
    return MXUtil::describeHeroPrice(getHeroName() + "_price_des", getHeroName(), price);
}

void HeroInfoWidget::onToggleHeroBattle() {
    // The lesson's layer goes as soon as the button is tapped, even if the limit below then turns
    // the hero away.
    if (TutorialAdapter::needTutorial(TutorialKey::kBattleHero)) removeChildByName(TutorialAdapter::kLayerName);
    if (TutorialAdapter::needTutorial(TutorialKey::kSelectHeroSkill)) postNotification(Notify::kTeachSelectHeroSkill);

    const Mission* campaign = LevelTunables::getMission(GameMode::kNormal);
    // Without a campaign record the campaign counts as unfinished, and the lower limit holds.
    const bool isFinished = campaign && campaign->getIsFinished();
    const auto taken =
        std::ranges::count_if(UIHeroController::getInstance()->getHeroList(), KslPrefs::getHeroHasBattle);
    // The count is made before this hero joins. With a limit of 2, a count of 0 or 1 lets it in
    // and 2 is refused, with nothing changed in the battle list.
    if (taken >= (isFinished ? 3 : 2)) {
        UIToast::showKey(this, isFinished ? "toast_only_battle_three_hero" : "toast_only_battle_two_hero");
        return;
    }
    corvane::playEffect("hero_show_" + getHeroName());
    onHeroBattleToParent(true);
}

void HeroInfoWidget::onUnbattleHeroClicked() {
    // Cleared before the parent is told, because the reload of the heads and setViewData both read
    // this flag.
    KslPrefs::setHeroHasBattle(getHeroName(), false);
    KslPrefs::flush();
    onHeroBattleToParent(false);
}

void HeroInfoWidget::onHeroBattleToParent(bool take) {
    if (HeroHeadListWidget* list = card_.getHeadList()) {
        // The order matters: the sort places the heads by the list that the first call has just
        // changed. Without a strip of heads, only this page is refreshed.
        list->onHeroBattle(getHeroName(), take, true);
        list->sortHeroByBattle();
        list->saveBattleList();
    }
    setViewData();
}
