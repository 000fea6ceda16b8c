/*
 * Offers the kinds of tower for an empty site in a ring of buttons. displayPortal opens the ring
 * at a site; a first press on a kind selects it, with a preview and its range, and a second press
 * on the same one builds it there. buttons_ runs parallel to the table of kinds, while selected_
 * is the one ticked button or null. The preview and the range are made once and then only moved,
 * shown and hidden.
 */
#include "hud/BuildingLayer.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/Portal.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "hud/MenuController.h"
#include "hud/RingButton.h"
#include "hud/RingLessons.h"
#include "hud/TowerIcons.h"
#include "hud/UpgradeLayer.h"
#include "ui/Layout.h"
#include "units/towers/TowerController.h"
#include "units/towers/TowerProto.h"

using namespace engine;

namespace {

constexpr int kDefaultPrice = 90;
constexpr int kDefaultRange = 120;

} // namespace

struct BuildingLayer::Kind {
    const TowerProperty* firstLevel() const { return UnitFactory::getInstance()->getTowerProperty(name, 1); }

    const char* name;
    const char* preview;
    Vec2 place;
    void (BuildingLayer::*onButton)();
};

// The rows must stand in the order of KindIndex, which is used as a plain index here and into
// buttons_. The table is static, so references to its rows stay good for as long as the program
// runs.
const BuildingLayer::Kind& BuildingLayer::kindAt(KindIndex index) {
    static constexpr Kind kKinds[kKindCount]{
        {"bunker", "arrow_a_attack_0.png", {28, 145}, &BuildingLayer::onBunkerButton},
        {"barracks", "workshop_a_0_icon.png", {28, 30}, &BuildingLayer::onBarracksButton},
        {"cannon", "cannon_a_attack_0.png", {144, 145}, &BuildingLayer::onCannonButton},
        {"magicTower", "magic_a_attack_0.png", {144, 30}, &BuildingLayer::onMagicTowerButton},
    };
    return kKinds[index];
}

bool BuildingLayer::init() {
    if (!TowerRing::init()) return false;

    rangeSprite_ = addRangeEllipse();
    towerPreview_ =
        ui::add(battle::unitLayer(), Sprite::create(), ui::onScreen(0, 0).scaled(BattleMgr::s_tower_scale).z(kTowerZ));
    towerPreview_->setSortOffset(-10);
    // Needs both sprites, so it follows their making.
    hideTowerAndRange();
    for (int index = 0; index < kKindCount; ++index) addButton(static_cast<KindIndex>(index));
    return true;
}

void BuildingLayer::addButton(KindIndex index) {
    const Kind& kind = kindAt(index);
    auto* button = RingButton::create(ring_, getTowerIcon(kind.name), kind.place, {});
    // Keeping a reference to the kind is sound because the table outlives the button.
    button->setCallback([this, &kind] { (this->*kind.onButton)(); });
    const TowerProperty* firstLevel = kind.firstLevel();
    button->setPrice(firstLevel ? firstLevel->cost.getValue() : kDefaultPrice);
    const TowerLimitInfo* limit = battle::level().getTowerLimitInfo(kind.name);
    // Only a limit of 0 locks the kind; without an entry for it, the kind is open.
    if (limit && limit->maxLevel == 0) button->lockButton();
    buttons_.push_back(button);
}

void BuildingLayer::onTowerButton(KindIndex index) {
    const Kind& kind = kindAt(index);
    RingButton* button = buttons_.at(index);
    // The second press in a row on the same button confirms; a press on another one only moves the
    // choice.
    if (button == selected_) {
        build(kind, button->getPrice());
    } else {
        select(kind, *button);
    }
}

// True only when the ring has been opened. A site that may not be built on, or a busy upgrade
// layer, leaves things as they are, and a call for the site whose ring is already open closes it.
bool BuildingLayer::displayPortal(int portalIndex) {
    if (!lessons::admitsSite(portalIndex) || battle::isPVP()) return false;
    if (battle::isPVPEdit() && portalIndex >= kArenaSitesPerSide) return false;
    if (battle::scene().getUpgradeLayer()->getAssambling()) return false;
    if (isOpenOn(portalIndex)) {
        dismiss();
        return false;
    }
    const std::optional<Vec2> site = battle::sitePosition(portalIndex);
    if (!site) return false;

    corvane::cvlog("BuildingLayer::displayPortal");
    corvane::playEffect("ui_pop_menu");
    hideTowerAndRange();
    // Needed here too, since dismiss() leaves the unticking to closeRing's callback.
    unSelectAll();
    openRing(portalIndex, ui::toScreen(*site));
    return true;
}

void BuildingLayer::dismiss() {
    corvane::cvlog("BuildingLayer::dismiss");
    hideTowerAndRange();
    closeRing([this] { unSelectAll(); });
}

void BuildingLayer::step(float) {
    if (!isOpen()) return;
    // The wood changes during the battle, so the prices are judged anew at each step while the
    // ring is open.
    for (RingButton* button : buttons_) button->updatePriceState(wood());
}

void BuildingLayer::select(const Kind& kind, RingButton& button) {
    // Comes first, so that no two buttons are ticked at once.
    unSelectAll();
    selected_ = &button;
    button.setTicked(true);
    showTowerAndRange(kind);
    corvane::playEffect("ui_select");
    lessons::onKindSelected(kind.name);
}

// Does nothing on a site that is already taken. Otherwise the ring closes whether or not the wood
// suffices: a price of 90 can be met with exactly 90, while with 89 nothing is built or spent.
void BuildingLayer::build(const Kind& kind, int price) {
    const Portal* site = battle::portal(portalIndex_);
    if (site && site->getPortalState() != PortalState::Empty) return;

    lessons::onKindConfirmed(kind.name);
    // portalIndex_ is still read after this, so closing the ring must leave it as it is.
    dismiss();
    // The wood goes only once there is a tower for it.
    if (price > 0 && price <= wood() && battle::towers().buildTower(kind.name, portalIndex_, true))
        battle::menu().spendWood(price);
}

void BuildingLayer::showTowerAndRange(const Kind& kind) {
    ui::setPicture(towerPreview_, kind.preview);
    // The ring was opened on the site, so its position serves for the tower and the range as well.
    towerPreview_->setPosition(ring_->getPosition());
    towerPreview_->setVisible(true);
    const TowerProperty* firstLevel = kind.firstLevel();
    // A kind without data for its first level is shown with the default range, as its button shows
    // the default price.
    showRange(*rangeSprite_, ring_->getPosition(), firstLevel ? firstLevel->range.getValue() : kDefaultRange);
}

void BuildingLayer::hideTowerAndRange() {
    towerPreview_->setVisible(false);
    rangeSprite_->setVisible(false);
}

void BuildingLayer::unSelectAll() {
    // Clears the choice as it reads it, so a second call finds null and does nothing.
    if (RingButton* button = std::exchange(selected_, nullptr)) button->setTicked(false);
}
