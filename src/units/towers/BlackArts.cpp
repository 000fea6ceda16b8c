/*
 * Charges a tower while it idles and spends every charge it holds on one bolt of lightning.
 * update() advances a single timer in the idle state and lights the marks from the count, while
 * getAttack() scales the damage by that count. attack() arms the bolt and picks its style first
 * and empties the count afterwards, so whatever is read from the tower while arming still sees the
 * charges. Reordering those steps would fire an uncharged bolt.
 */
#include "units/towers/BlackArts.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/Beams.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

namespace {

constexpr int kChargeReadyTag = 42;
/// How long before a charge is gained its effect begins.
constexpr float kChargeReadyLead = 0.5f;

} // namespace

void BlackArts::init(const TowerProto& proto, int level) {
    MagicTower::init(proto, level);
    const TowerProperty* property = proto.getProperty(level);
    if (!property) return;
    property->extProperty.read("maxChargeLevel", maxChargeLevel_);
    property->extProperty.read("chargeTime", chargeTime_);
    property->extProperty.read("extDamagePLPT", percentPerCharge_);
    property->extProperty.read("arcOffset", decorOffset_);
}

void BlackArts::born() {
    MagicTower::born();
    crystal_ = addCrystal(crystalPicture(), 3);
    if (const auto discharge = makeFrameEffect(dischargeKey())) {
        discharge_ = addCentered(discharge.node);
        discharge_->setVisible(false);
    }
    const char* back = byLevel("ac1_b", "ac2_b");
    const char* front = byLevel("ac1_f", "ac2_f");
    // showCharge() lights the marks in this order: the back pair first, then the front pair.
    marks_ = {addDecor(back, 2), addDecor(back, 2, true), addDecor(front, 2), addDecor(front, 2, true)};
    power_ = addDecor("magic_tower_c1_attack", 3);
    placeDecor();
}

Sprite* BlackArts::addDecor(const std::string& key, int z, bool mirrored) {
    const auto decor = makeFrameEffect(key);
    if (!decor) return nullptr;
    decor.node->setFlippedX(mirrored);
    decor.node->setVisible(false);
    decor.loop();
    return addCentered(decor.node, z);
}

void BlackArts::placeDecor() const {
    for (Sprite* decor : {getC1(), getC2(), getC3(), getC4(), getPower()}) {
        if (decor) decor->setPosition(node_->getContentCenter() + decorOffset_);
    }
}

void BlackArts::upgrade() {
    // The base upgrade raises the level and runs init() again, which may read a new offset. The
    // decorations and the crystal picture depend on both, so they are refreshed after it.
    MagicTower::upgrade();
    placeDecor();
    if (crystal_) crystal_->setSpriteFrame(findSpriteFrame(crystalPicture()));
}

void BlackArts::update(float dt) {
    MagicTower::update(dt);
    if (getTowerState() != TowerState::Idle) {
        // Leaving the idle state loses the unfinished part of a charge but keeps the charges
        // already gained.
        chargeTimer_ = 0;
        return;
    }
    charge(dt);
    showCharge();
}

void BlackArts::charge(float dt) {
    // `before` keeps the old time, so the test below holds just in the step that crosses the mark.
    // With a charge time of 3.75 the mark is 3.25: a step from 3.24 to 3.26 starts the effect, the
    // next step doesn't.
    const float before = std::exchange(chargeTimer_, chargeTimer_ + dt * haste());
    const float readyAt = chargeTime_ - kChargeReadyLead;
    if (chargeLevel_ < kMarkCount && before < readyAt && chargeTimer_ >= readyAt) addChargeReadyAnimation();
    if (chargeTimer_ > chargeTime_) {
        chargeLevel_ = std::min(chargeLevel_ + 1, maxChargeLevel_);
        chargeTimer_ = 0;
    }
}

void BlackArts::showCharge() const {
    if (power_) power_->setVisible(chargeLevel_ > 0);
    for (int i = 0; i < kMarkCount; ++i) {
        if (marks_[i]) marks_[i]->setVisible(i < chargeLevel_);
    }
}

void BlackArts::setTowerState(TowerState state) {
    // Compared before the base class overwrites the old state.
    const bool changes = state != getTowerState();
    if (changes && state == TowerState::Attacking && chargeLevel_ < kMarkCount) addChargeReadyAnimation();
    MagicTower::setTowerState(state);
    if (changes && state == TowerState::Idle && node_) node_->removeChildByTag(kChargeReadyTag);
}

void BlackArts::addChargeReadyAnimation() {
    // The tag keeps a second effect from starting while one is still on the node.
    if (!node_ || node_->getChildByTag(kChargeReadyTag)) return;
    if (Node* effect = addAutoRemoveAnimation(byLevel("charge_lv1", "charge_lv2"), node_->getContentCenter(), node_)) {
        effect->setTag(kChargeReadyTag);
    }
}

// Three charges at 20 percent each give 1 + 3 * 20 / 100, or 1.6 times the attack.
float BlackArts::getAttack() const { return MagicTower::getAttack() * (1 + chargeLevel_ * percentPerCharge_ / 100); }

bool BlackArts::attack() {
    const Enemy* enemy = target();
    if (!enemy) return false;
    auto* lightning = UnitFactory::getInstance()->createBullet<LaserBullet>();
    lightning->armFrom(*this);
    lightning->setStyle(chargeLevel_ > 2 ? 1 : 0);
    battle::bullets().addBullet(lightning, muzzle(), enemy->getStrikePoint());
    chargeLevel_ = 0;
    corvane::playEffect("atk_black_arts_tower");
    if (Action* flash = discharge_ ? loadAnimation(dischargeKey()) : nullptr) {
        discharge_->setVisible(true);
        // An earlier flash would otherwise reach its hide() and blank the new one midway.
        discharge_->stopAllActions();
        runOnBattleClock(discharge_, sequence(flash, hide()));
    }
    return true;
}
