/*
 * Runs the menu on a built tower: displayTower fills and opens it, step refreshes its buttons, and
 * a second click on the selected button acts. The tower is kept as an id and looked up at each
 * use, so every step must allow for its being gone. Choosing a rally point hides the ring and
 * hands touches to the range picture. Both uses end in close, which clears the id at once and
 * leaves the rest to onDismissFinished.
 */
#include "hud/UpgradeLayer.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/FieldMarker.h"
#include "battle/map/MapController.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "hud/MenuController.h"
#include "hud/OfferBoard.h"
#include "hud/RingButton.h"
#include "hud/RingLessons.h"
#include "hud/TowerIcons.h"
#include "skills/tower/Miner.h"
#include "ui/Layout.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroNode.h"
#include "units/towers/BarracksKinds.h"
#include "units/towers/TowerController.h"
#include "units/towers/WareHouse.h"

using corvane::cvlog;
using corvane::playEffect;
using namespace engine;
using Kind = TowerOffer::Kind;

namespace {

constexpr Vec2 kOfferPlaces[kOfferSlots]{{28, 145}, {87, 174}, {144, 145}};
// With three offers the side buttons make room: they move from 28 and 144 out to 15 and 161, and
// down from 145 to 131, while the top one stays.
constexpr Vec2 kPlacesOfThree[kOfferSlots]{{15, 131}, {87, 174}, {161, 131}};
/// The part of the range picture's width that lies outside its circle.
constexpr float kRangeMargin = 14;
/// A touch this far beyond the range gives up choosing a point.
constexpr float kGiveUpDistance = 100;
constexpr char kMinerSkill[] = "miner";

/// A heap costs wood to clear.
bool isTrash(const Tower& tower) { return tower.getName() == "trash"; }

// Accepts null, so the result of tower() can be passed on unchecked.
Miner* minerOf(const Tower* tower) { return tower ? tower->getEnabledSkill<Miner>(kMinerSkill) : nullptr; }

} // namespace

bool UpgradeLayer::init() {
    if (!TowerRing::init()) return false;

    infoBoard_ = ui::add(this, OfferBoard::create(), ui::onScreen(0, 0).z(2));
    upgradeRangeSprite_ = addRangeEllipse();
    rangeSprite_ = addRangeEllipse();
    btnSell_ = RingButton::create(ring_, "ui_icon_sell.png", {87, 9}, [this] { onSellClicked(); });
    for (const OfferSlot slot : {kTopOffer, kLeftOffer, kRightOffer}) {
        offerButtons_[slot] =
            RingButton::create(ring_, kUpgradeIcon, kOfferPlaces[slot], [this, slot] { onOfferClicked(slot); });
    }
    btnArmyAssamble_ =
        ui::addGreyableButton(ring_, "ui_tower_flag.png", {150, 35}, [this] { onArmyAssambleClicked(); });
    // Planted once and hidden; showArmyAssambleRange shows it at the chosen place of the mines,
    // and close hides it again.
    mineMarker_ = kRallyFlag.plant({});
    mineMarker_->setVisible(false);
    return true;
}

Tower* UpgradeLayer::tower() const { return battle::towers().getTowers().find(towerId_); }

bool UpgradeLayer::displayTower(const Tower* tower) {
    // While a rally point is being chosen, a touch on another tower must not take over the menu.
    if (!tower || assambling_) return false;
    if (isOpenOn(tower->getPortalIndex())) {
        dismiss();
        return false;
    }

    cvlog("UpgradeLayer::displayTower  -->  %s", tower->getName());
    ui::playButtonSound();
    // The id and the position come before the calls below: markSoldiers finds the tower by the id,
    // and showTowerRange draws around the position.
    towerId_ = tower->getID();
    towerPos_ = toScreen(tower->getPosition());
    upgradeRangeSprite_->setVisible(false);
    showTowerRange(tower->getBaseAttackRange(), tower->getAttackRange());
    markSoldiers(true);

    unSelectAll();
    showOffers(*tower);
    showSellButton(*tower);
    refreshRallyButton(*tower);
    ring_->setOpacity(tower->getName() == "shooter" ? 0 : 255);
    // The ring opens a quarter of the tower's height above its position: a height of 80 lifts it
    // by 20, times the art scale.
    openRing(tower->getPortalIndex(), towerPos_ + Vec2(0, tower->getBound().size.height / 4 * artScale()));
    return true;
}

void UpgradeLayer::dismiss() {
    if (!lessons::holdTowerMenuOpen()) close();
}

// Closes whatever a lesson says; dismiss is the way that asks first.
void UpgradeLayer::close() {
    cvlog("UpgradeLayer::dismiss");
    mineMarker_->setVisible(false);
    infoBoard_->close();
    closeRing([this] { onDismissFinished(); });
    // Ends the choice of a rally point, as the listener would otherwise go on taking touches.
    rangeSprite_->removeAllListeners();
    markSoldiers(false);
    // Cleared last, because markSoldiers still needs the id to find the barracks. From here on
    // tower() gives null, so step and the purchases do nothing while the ring closes.
    towerId_ = kNoUnit;
}

void UpgradeLayer::onDismissFinished() {
    infoBoard_->close();
    rangeSprite_->setVisible(false);
    upgradeRangeSprite_->setVisible(false);
    unSelectAll();
    // Reset only here, so that after a rally choice displayTower keeps refusing until the ring has
    // finished closing.
    assambling_ = false;
}

void UpgradeLayer::markSoldiers(bool selected) const {
    const auto* barracks = dynamic_cast<BarracksTower*>(tower());
    if (!barracks) return;
    for (const int id : barracks->getHeroIds()) {
        const Hero* soldier = BattleMgr::getInstance()->getHeroByUId(id);
        // An id may lead to no hero, to a dead one or to one without a node; those are passed
        // over.
        if (soldier && !soldier->isDead() && soldier->getHeroNode())
            soldier->getHeroNode()->setHeroNodeState(selected ? HeroNodeState::Selected : HeroNodeState::Unselected);
    }
}

void UpgradeLayer::showOffers(const Tower& tower) {
    offers_ = offersOf(tower);
    const bool three = offers_[kLeftOffer] && offers_[kTopOffer];
    for (int slot = 0; slot < kOfferSlots; ++slot) {
        const TowerOffer& offer = offers_[slot];
        RingButton& button = *offerButtons_[slot];
        button.setVisible(bool(offer));
        if (!offer) continue;
        button.setPosition(three ? kPlacesOfThree[slot] : kOfferPlaces[slot]);
        button.setPicture(offer.picture);
        button.setPrice(offer.price);
        button.setSkillMark(offer.skillLevel);
        // The buttons are reused from tower to tower, so the state left by the last one is reset;
        // step then applies the wood at hand.
        button.setAffordable(true);
        if (offer.locked) button.lockButton();
    }
}

void UpgradeLayer::showSellButton(const Tower& tower) {
    btnSell_->setPicture(isTrash(tower) ? "ui_bulid_shovel.png" : "ui_icon_sell.png");
    btnSell_->setPrice(sellPriceOf(tower));
    btnSell_->setAffordable(true);
    // Selling is not offered in an arena fight, nor for a tower that forbids it.
    btnSell_->setVisible(tower.getSoldEnable() && !battle::isPVP());
}

void UpgradeLayer::refreshRallyButton(const Tower& tower) {
    // getSkill also finds a skill that is not enabled yet: the flag then shows greyed, and becomes
    // usable once the skill is enabled. Barracks without the skill have it enabled throughout.
    const Skill* miner = tower.getSkill(kMinerSkill);
    btnArmyAssamble_->setVisible((miner || dynamic_cast<const BarracksTower*>(&tower)) && !battle::isPVP());
    btnArmyAssamble_->setEnabled(!miner || miner->getEnabled());
}

void UpgradeLayer::unSelectAll() {
    if (RingButton* button = std::exchange(selected_, nullptr)) button->setTicked(false);
}

void UpgradeLayer::step(float) {
    const Tower* tower = this->tower();
    if (!isOpen() || !tower) return;

    // A warehouse's selling price is read afresh at each step, since onSellClicked pays out what
    // the button shows.
    if (dynamic_cast<const WareHouse*>(tower)) btnSell_->setPrice(tower->getSellPrice());
    // Only clearing a heap costs wood; selling a tower brings wood in, so its button need not
    // follow the stock.
    if (isTrash(*tower)) btnSell_->updatePriceState(wood());
    refreshRallyButton(*tower);
    const auto* hirer = dynamic_cast<const HireBarrack*>(tower);
    for (int slot = 0; slot < kOfferSlots; ++slot) {
        offerButtons_[slot]->updatePriceState(wood());
        // Follows updatePriceState, so that hiring ends up disabled when the barracks take no
        // more, however much wood there is.
        if (offers_[slot].kind == Kind::Hire && !(hirer && hirer->canHairMore()))
            offerButtons_[slot]->setEnabled(false);
    }
}

void UpgradeLayer::onOfferClicked(OfferSlot slot) {
    // The first click selects and previews, the next on the same button buys. In an arena fight a
    // button with a price is never selected, so each click on it is just another preview.
    if (selected_ != offerButtons_[slot]) {
        selectOffer(slot);
        if (slot == kTopOffer) lessons::onUpgradeSelected();
        return;
    }
    if (slot == kTopOffer) lessons::onUpgradeConfirmed();
    // A skill leaves the menu open, as buySkill refills the offers. The other kinds close it after
    // the attempt, because the tower may have been replaced.
    if (offers_[slot].kind == Kind::Skill) {
        buySkill(slot);
    } else {
        buyOffer(slot);
        dismiss();
    }
}

void UpgradeLayer::selectOffer(OfferSlot slot) {
    const TowerOffer& offer = offers_[slot];
    RingButton* button = offerButtons_[slot];
    playEffect("ui_select");
    unSelectAll();
    // In an arena fight the offers can be read, but not bought.
    if (!button->hasPrice() || !battle::isPVP()) {
        selected_ = button;
        button->setTicked(button->hasPrice());
    }
    showTowerUpgradeRange(offer.range);
    // A skill with a range of its own hides the tower's ellipse, so that the two are not mixed up.
    if (offer.kind == Kind::Skill && offer.range > 0) rangeSprite_->setVisible(false);
    if (tower()) infoBoard_->showInfoBoard(offer.titleKey, offer.descKey, towerPos_);
}

void UpgradeLayer::buyOffer(OfferSlot slot) {
    const TowerOffer& offer = offers_[slot];
    auto* hirer = dynamic_cast<HireBarrack*>(tower());
    // Checked before paying, so that no wood is spent for a tower that is gone or cannot hire.
    if (!tower() || (offer.kind == Kind::Hire && !hirer)) return;
    if (!battle::menu().spendWood(offerButtons_[slot]->getPrice())) return;

    if (offer.kind == Kind::Hire) {
        hirer->hairHero(offer.name);
    } else if (offer.kind == Kind::Evolution) {
        battle::towers().replaceTower(towerId_, offer.name, portalIndex_);
    } else {
        battle::towers().upgradeTower(towerId_, portalIndex_);
    }
}

void UpgradeLayer::buySkill(OfferSlot slot) {
    const RingButton& button = *offerButtons_[slot];
    // Unselecting first makes the next level take two clicks again, one to preview and one to pay.
    unSelectAll();
    Tower* tower = this->tower();
    if (!tower || !battle::menu().spendWood(button.getPrice())) return;

    // The name must be read before showOffers replaces the offers; the range shown afterwards is
    // that of the new offer in the same slot.
    advanceSkill(*tower, offers_[slot].name);
    showOffers(*tower);
    showSellButton(*tower);
    showTowerUpgradeRange(offers_[slot].range);
    addUpgradeSkillEffect(button.convertToWorldSpace(button.getContentCenter()));
    infoBoard_->close();
}

void UpgradeLayer::addUpgradeSkillEffect(Vec2 worldPoint) {
    Action* glow = Unit::loadAnimation("heal");
    if (!glow) return;
    // The glow is a child of this layer and not of the ring, hence the conversion from world
    // space. It removes itself when the animation ends.
    const ui::Spot spot(convertToNodeSpace(worldPoint), artScale());
    ui::add(this, Sprite::create(), spot.anchored(0.5, 0.4084507).z(1))->runAction(sequence(glow, removeSelf()));
}

void UpgradeLayer::onSellClicked() {
    const Tower* tower = this->tower();
    if (selected_ != btnSell_) {
        unSelectAll();
        selected_ = btnSell_;
        btnSell_->setTicked(true);
        // Swaps the previewed range of an offer for the tower's own, which a skill preview may
        // have hidden.
        upgradeRangeSprite_->setVisible(false);
        if (tower) showTowerRange(tower->getBaseAttackRange(), tower->getAttackRange());
        playEffect("ui_select");
        return;
    }
    if (!tower) return;

    // The same price works both ways: at 50, a tower brings 50 wood, while a heap costs 50 and
    // stays if spendWood refuses.
    if (!isTrash(*tower)) {
        battle::menu().gainWood(btnSell_->getPrice());
        playEffect("effect_wood");
        battle::towers().sellTower(towerId_);
    } else if (battle::menu().spendWood(btnSell_->getPrice())) {
        battle::towers().sellTower(towerId_);
    }
    dismiss();
}

void UpgradeLayer::showTowerRange(float baseRange, float range) {
    showRange(*rangeSprite_, towerPos_, range, kRangeMargin);
    // Both values must reach 1: a tower with a base range of 0 shows no ellipse, even if its
    // current range is 40.
    rangeSprite_->setVisible(range >= 1 && baseRange >= 1);
}

void UpgradeLayer::showTowerUpgradeRange(float range) {
    if (battle::isPVP()) return;
    showRange(*upgradeRangeSprite_, towerPos_, range, kRangeMargin);
    // An offer without a range thus clears the ellipse left by the one previewed before.
    upgradeRangeSprite_->setVisible(range >= 1);
}

void UpgradeLayer::onArmyAssambleClicked() {
    cvlog("UpgradeLayer::_btnArmyAssamble clicked");
    playEffect("ui_select");
    unSelectAll();
    if (!tower()) return;
    showArmyAssambleRange(tower()->getAttackRange());
    lessons::onRallyBegun();
}

void UpgradeLayer::showArmyAssambleRange(float range) {
    cvlog("UpgradeLayer::showArmyAssambleRange");
    assambling_ = true;
    // The ring is only hidden, not closed, so the tower's id stays valid for rallyAt.
    ring_->setVisible(false);
    if (const Miner* miner = minerOf(tower())) {
        mineMarker_->setVisible(true);
        // A zero position counts as no place chosen yet, and leaves the marker where it was.
        if (miner->getMinBuryPos() != Vec2()) mineMarker_->setPosition(toScreen(miner->getMinBuryPos()));
    }
    markSoldiers(true);
    // The range is captured now, so a change during the choice does not count. Returning true
    // claims every touch.
    rangeSprite_->addTouchListener([this, range](const Touch& touch) {
        onRallyTouchBegan(touch.getLocation() - battle::scene().getScrollOffset(), range);
        return true;
    });
}

void UpgradeLayer::onRallyTouchBegan(Vec2 point, float range) {
    const Vec2 center = toField(towerPos_);
    const Vec2 target = toField(point);
    if (!isInRange(center, range, target)) {
        cvlog("UpgradeLayer:: outside the ellipse range!");
        // With a range of 150, a touch at 200 is refused and the choice goes on, while one beyond
        // 250 also closes the menu, unless a lesson is waiting for the rally.
        if (!isInRange(center, range + kGiveUpDistance, target) && !lessons::isRallyDue()) close();
        kRefusalCross.show(point);
    } else if (!battle::map().isReachable(target)) {
        cvlog("UpgradeLayer:: unreachable!");
        kRefusalCross.show(point);
    } else {
        // Must come before close, which clears the id that rallyAt finds the tower by.
        rallyAt(point);
        lessons::onRallyChosen();
        close();
    }
}

void UpgradeLayer::rallyAt(Vec2 point) {
    if (auto* barracks = dynamic_cast<BarracksTower*>(tower())) {
        barracks->assambleArmy(toField(point));
    } else if (Miner* miner = minerOf(tower())) {
        miner->setMineBuryPos(toField(point));
    }
    if (tower()) kRallyFlag.show(point);
}
