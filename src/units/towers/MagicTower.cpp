/*
 * Fires bolts that carry the id of their enemy, and lets a steal skill act when one hits. Both
 * towers build bolts in fireBolt() and pass one per attack to offerMagicSteal(), which rolls at
 * the shot and leaves a callback for the hit.
 */
#include "units/towers/MagicTower.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "skills/tower/MagicSteal.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/MagicBullet.h"

using namespace engine;

namespace {

constexpr char kMagicSteal[] = "magicSteal";

} // namespace

bool MagicTower::attack() {
    const Enemy* enemy = target();
    if (!enemy) return false;
    // Aims 0.4 seconds ahead: a speed of 50 moves the point by 20.
    const Vec2 aim = enemy->getStrikePoint() + enemy->getVelocity() * 0.4f;
    offerMagicSteal(*fireBolt(*enemy, muzzle(), aim, MagicBullet::kTower, getAttack()));
    corvane::playEffect("atk_magicTower");
    return true;
}

MagicBullet* MagicTower::fireBolt(const Enemy& enemy, Vec2 from, Vec2 to, int style, float damage) const {
    auto* bolt = battle::bullets().produceBullet<MagicBullet>(from, to, style);
    bolt->setPVPFT(getpvpFT());
    bolt->setBaseAttack(damage);
    bolt->setEId(enemy.getID());
    return bolt;
}

void MagicTower::offerMagicSteal(MagicBullet& bolt) const {
    if (!rollSkill<MagicSteal>(kMagicSteal)) return;
    // The tower may be gone when the bolt lands, so the callback keeps its id and looks up both
    // tower and skill again.
    bolt.setHitCallback([towerId = getID()](int victimId, Vec2) {
        const Unit* tower = battle::unit(towerId);
        if (auto* steal = tower ? dynamic_cast<MagicSteal*>(tower->getSkill(kMagicSteal)) : nullptr) {
            steal->setEId(victimId);
            steal->manualTriggle();
        }
    });
}

Sprite* MagicTower::addCrystal(const std::string& picture, float sway) {
    Sprite* crystal = addCentered(makePicture(picture));
    // The three moves add up to zero, so the loop doesn't drift: a sway of 3 goes to 3, then -3,
    // then back to 0.
    runOnBattleClock(crystal, repeatForever(sequence(moveBy(0.7f, {0, sway}), moveBy(1.5f, {0, -2 * sway}),
                                                     moveBy(0.7f, {0, sway}))));
    return crystal;
}

void PowerTower::born() {
    MagicTower::born();
    crystal_ = addCrystal(crystalPicture(), 3 * artScale());
}

void PowerTower::update(float dt) {
    MagicTower::update(dt);
    if (attackOverlaySprite_ && node_) {
        // An upgrade makes a new overlay at the node's centre, so the offset is applied again on
        // each update.
        attackOverlaySprite_->setPosition(node_->getContentCenter() - Vec2(0, getLevel() == 2 ? 0 : 2));
    }
}

void PowerTower::upgrade() {
    MagicTower::upgrade();
    if (crystal_) crystal_->setSpriteFrame(findSpriteFrame(crystalPicture()));
}

bool PowerTower::attack() {
    const auto fireAt = [this](const Enemy& enemy, Vec2 from) {
        return fireBolt(enemy, from, enemy.getStrikePoint(), MagicBullet::kBright, getAttack() / 2);
    };
    const Enemy* enemy = target();
    if (enemy) {
        offerMagicSteal(*fireAt(*enemy, muzzle()));
        corvane::playEffect("atk_magicTower");
    }
    const auto others = otherEnemiesInRange();
    // With no other enemy in range, both bolts go to the target. If the target is gone, another
    // enemy may still be shot at, but the result stays false.
    if (const Enemy* second = others.empty() ? enemy : others.front()) fireAt(*second, muzzle() + Vec2(0, 3));
    return enemy != nullptr;
}
