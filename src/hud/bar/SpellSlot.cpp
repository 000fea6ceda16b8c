/*
 * Shows a spell's price, affordability and cooldown, and turns a drag from its icon into a cast.
 * onTouch() admits the drag and shows the marker, aim() moves and tints it, and onDrop() hides it
 * and casts if the spell can land there. The marker is the state these steps share: its position
 * gives the target, and its visibility tells that a drag is under way. addOpponentDisplay() has to
 * run before a show method is called for the opponent, whose labels are null until then.
 */
#include "hud/bar/SpellSlot.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/LevelAdapter.h"
#include "battle/map/MapController.h"
#include "framework/AudioMgr.h"
#include "framework/Game.h"
#include "hud/MenuController.h"
#include "hud/bar/BarKit.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "units/enemies/Enemy.h"
#include "worldboss/WDBossMgr.h"

using namespace bar;
using namespace engine;
using ui::addPicture;
using ui::at;
using ui::centerOf;
using ui::minScale;

namespace {

// What differs between the spells on the bar. The x values are those with a bag beside the slots;
// opponentShift is how far to the left of the player's own the opponent's price and shade are
// placed.
struct Look {
    const char* icon;
    float x;
    float plateX;
    float opponentShift;
    const char* tutorialKey;
    const char* event;
};

// Looked up by spell, so the rows must keep the order of the Spell values.
constexpr BySpell<Look> kLooks{{{
    {"ui_call_soldier.png", 594, 609, 300, TutorialKey::kCallSolider, "event_skill_callSolider"},
    {"ui_frezze.png", 685, 701, 330, TutorialKey::kFreeze, "event_skill_freezeArea"},
    {"ui_fire_rain.png", 776, 792, 360, TutorialKey::kFireRain, "event_skill_callFireRain"},
}}};

constexpr float kBagWidth = 92;
constexpr float kBossReach = 200;
constexpr Color3 kTooDear{216, 47, 47};
/// Light on the darkened icon, whatever the colour of the spell.
constexpr Color3 kLackOfManaInk{255, 244, 214};
constexpr Color3 kRefused{205, 0, 0};

ProgressTimer* addShade(Node* background, const char* picture, float shift = 0) {
    auto* shade = addDial(background, picture, centerOf(background).shifted(-shift, 0).scaled(36.0f / 43).z(6));
    // 153 of 255 is 60 percent, so the icon stays recognisable under the shade.
    shade->setOpacity(153);
    return shade;
}

void showManaRecoverTutorial() {
    // Asked when the delay after the cast has run out, not at the cast itself, so a tutorial
    // finished in between is not shown again.
    if (TutorialAdapter::needTutorial(TutorialKey::kManaRecover))
        TutorialAdapter::add_mana_recover(&battle::scene(), BattleScene::kTutorialZ);
}

} // namespace

float SpellSlot::markerLift(Pointer pointer) { return pointer == Pointer::Finger ? kMarkerLift : 0; }

SpellSlot::SpellSlot(Spell spell, Node* bottomBar, Node* markerLayer, bool offered, bool leavesRoomForBag)
    : spell_(spell), offered_(offered) {
    const Look& look = kLooks[spell];
    // Without a bag the slots move right into its place: an icon at 594 goes to 686.
    const float shift = leavesRoomForBag ? 0 : kBagWidth;
    background_ = addPicture(bottomBar, "ui_skill_bg.png", onBottomBar(look.x + shift, 0, 1));
    icon_ = addPicture(background_, offered ? look.icon : "ui_icon_lock.png", centerOf(background_).z(2));
    ring_ = addPicture(background_, "ui_circular.png", centerOf(background_).z(-1));
    glow_ = addPicture(background_, "ui_glow.png", centerOf(background_).z(-2));
    shade_ = addShade(background_, "shade.png");

    Node* plate = addPicture(bottomBar, "ui_skill_price.png", onBottomBar(look.plateX + shift, 0, 3));
    addPicture(plate, "ui_skill_price_mana.png", at(13, plate->getContentCenter().y).z(2));
    price_ = addFigures(plate, "", 18, at(33, plate->getContentCenter().y).z(7));
    lackOfMana_ =
        addFigures(icon_, StringTunables::getString("lack_mana"), 18, centerOf(icon_).tinted(kLackOfManaInk).z(7));
    lackOfMana_->setAlignment(TextAlign::Center);
    marker_ = addPicture(markerLayer, "ui_hero_range_green.png", ui::onScreen(0, 0).scaled(0.5f).z(1));

    // The element type is spelled out because the pointers are of different types, from which the
    // compiler cannot deduce a common one.
    for (Node* hidden : std::initializer_list<Node*>{ring_, glow_, lackOfMana_, marker_}) hidden->setVisible(false);
    shade_->setVisible(offered);
    plate->setVisible(offered);
    // A locked spell gets no touch listener, so no drag can start from it.
    if (!offered) return;
    auto* listener = icon_->addTouchListener([this](const Touch& touch) { return onTouch(touch); });
    listener->onMoved = [this](const Touch& touch) { aim(touch); };
    listener->onEnded = [this](const Touch& touch) { onDrop(touch); };
    listener->onCancelled = [this] { marker_->setVisible(false); };
}

void SpellSlot::addOpponentDisplay() {
    const float shift = kLooks[spell_].opponentShift * minScale();
    opponentPrice_ = addFigures(price_->getParent(), "", 18, ui::Spot(price_->getPosition()).shifted(-shift, 0).z(7));
    opponentPrice_->setOpacity(128);
    opponentPrice_->setVisible(false);
    opponentShade_ = addShade(background_, kLooks[spell_].icon, shift);
    opponentShade_->setVisible(false);
}

void SpellSlot::setMarkerRadius(float radius) {
    // Fits the picture's width to the diameter: a radius of 80 and a picture 320 wide give 160 /
    // 320 = 0.5, before the screen's scale. The lower bound of 1 avoids a division by zero for a
    // picture without width.
    marker_->setScale(2 * radius / std::max(marker_->getContentSize().width, 1.0f) * minScale());
}

void SpellSlot::showPrice(const HUDInfo& side, bool opponent) {
    (opponent ? opponentPrice_ : price_)->setString(std::to_string(static_cast<int>(side.getCost(spell_))));
}

void SpellSlot::showAffordability(const HUDInfo& side, bool opponent) {
    const bool affordable = side.canAfford(spell_);
    (opponent ? opponentPrice_ : price_)->setColor(affordable ? kWhite : kTooDear);
    // The hint should be visible exactly when the spell is not affordable, so unequal values mean
    // that it is already right. Leaving here matters because restarting the fade on each call
    // would keep it from ever running through.
    if (opponent || !offered_ || lackOfMana_->isVisible() != affordable) return;
    lackOfMana_->setVisible(!affordable);
    lackOfMana_->stopAllActions();
    if (!affordable) lackOfMana_->runAction(repeatForever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
}

void SpellSlot::showCooldown(const HUDInfo& side, bool opponent) {
    const float cooldown = side.getCooldown(spell_);
    // The shade covers the time that is left: a clock of 4 in a cooldown of 10 leaves 6 of 10.
    showShare(opponent ? opponentShade_ : shade_, cooldown - side.getClock(spell_), cooldown);
    (opponent ? static_cast<Node*>(opponentPrice_) : icon_)->setColor(side.canCast(spell_) ? kWhite : kGray);
}

void SpellSlot::startGlowing() {
    // Clears the pulses of an earlier start, which would otherwise run alongside the new ones and
    // fight over the scale.
    stopGlowing();
    // The two halos pulse in opposite phase: the ring grows while the glow shrinks, and the other
    // way round.
    for (auto [halo, first, second] : {std::tuple{ring_, 1.05f, 1.0f}, {glow_, 1.0f, 1.05f}}) {
        halo->setVisible(true);
        halo->runAction(repeatForever(sequence(scaleTo(0.8f, first), scaleTo(0.8f, second))));
    }
}

void SpellSlot::stopGlowing() {
    for (Node* halo : {ring_, glow_}) {
        halo->setVisible(false);
        halo->stopAllActions();
    }
}

bool SpellSlot::isGlowing() const { return glow_->isVisible(); }

bool SpellSlot::onTouch(const Touch& touch) {
    // A visible marker means that another touch is already aiming this spell, and a second one
    // must not take the marker over.
    if (!icon_->containsWorldPoint(touch.getLocation()) || marker_->isVisible()) return false;
    // Outside of play a drag is admitted only while this spell's own tutorial is still pending.
    if (!corvane::Game::getInstance()->isPlaying() && !TutorialAdapter::needTutorial(kLooks[spell_].tutorialKey))
        return false;
    if (!battle::menu().getHUD()->canAfford(spell_) || !battle::menu().isReady(spell_)) return false;
    marker_->setVisible(true);
    aim(touch);
    return true;
}

void SpellSlot::onDrop(const Touch& touch) {
    marker_->setVisible(false);
    // The marker is gone with the release, so a spell that cannot land there says so by ear.
    if (!aim(touch)) return corvane::playEffect("ui_spell_refused");
    battle::menu().cast(spell_, target(), true, PVPFaction::None);
    reportEvent(kLooks[spell_].event);
    // finishHint() stands first so that it runs for each spell; behind the comparison it would be
    // skipped for two of the three.
    if (finishHint(kLooks[spell_].tutorialKey) && spell_ == Spell::CallSoldiers)
        runAfterBattleDelay(1.5f, call(showManaRecoverTutorial));
}

bool SpellSlot::aim(const Touch& touch) {
    marker_->setPosition(touch.getLocation() + toScreen({0, markerLift(touch.getPointer())}));
    const bool valid = canLandAt(target());
    marker_->setColor(valid ? kWhite : kRefused);
    return valid;
}

// Starts from the marker rather than the touch, which lies below it when a finger aims. The scroll
// offset is taken off first, because the marker's layer does not give positions on the scrolled
// map.
Vec2 SpellSlot::target() const { return toField(marker_->getPosition() - battle::scene().getScrollOffset()); }

bool SpellSlot::canLandAt(Vec2 point) const {
    const BattleMgr* battle = BattleMgr::getInstance();
    // Fire rain may also land within 200 units of the boss, even where the map says the point is
    // not reachable. If the boss is not found, the map alone decides.
    if (spell_ == Spell::FireRain && LevelAdapter::isWDBoss(battle->getLevelIndex())) {
        const Enemy* boss = battle->getEnemyByUId(WDBossMgr::getInstance()->getWDBossId());
        if (boss && boss->getPosition().distance(point) < kBossReach) return true;
    }
    return battle::map().isReachable(point);
}
