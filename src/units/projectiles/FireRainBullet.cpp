/*
 * Drops a flame along the line from its start to its aim point, faster and faster, then strikes at
 * once without the usual blast delay. Landing leads from `step` to `attack`, which deals the blow
 * and scorches the ground, and then to `die`. The scorch outlives the projectile and, with a burn
 * duration, starts a burning area once its first animation is over.
 */
#include "units/projectiles/FireRainBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "skills/buffers/HazardAreas.h"
#include "units/projectiles/Blast.h"

using namespace engine;

FireRainBullet::FireRainBullet() {
    velocity_ = {0, -120};
    setBaseAttack(40);
}

void FireRainBullet::born() {
    Bullet::born();
    if (const auto fire = makeFrameEffect("firerain")) {
        fire.loop();
        node_ = fire.node;
        node_->setAnchorPoint({0.6363636, 0.5});
        node_->setScale(artScale() * BattleMgr::s_firerain_scale);
    }
    addTrail("particle/firerain_b.plist", battle::overlayLayer(), kOverlayTrailZ, BattleMgr::s_firerain_scale);
    position_ = srcPos_;
    placeNode();
    turnNode(toScreen(destPos_ - srcPos_));
}

void FireRainBullet::step(float dt) {
    constexpr float kFallAcceleration = 3.5f;
    const float y = position_.y + velocity_.y * dt;
    velocity_.y *= 1 + kFallAcceleration * dt;
    const bool landed = y <= destPos_.y;
    // Only the height is simulated; the rest follows from the share of the drop already covered.
    // From 600 down to 100, a first frame of 0.1 seconds falls 12, which is 0.024 of the way, and
    // the speed grows from 120 to 162. A start level with the aim counts as landed, so the
    // division never sees a zero height.
    position_ = landed ? destPos_ : srcPos_.lerp(destPos_, (srcPos_.y - y) / (srcPos_.y - destPos_.y));
    placeNode();
    if (landed) {
        attack();
        die();
    }
}

bool FireRainBullet::attack() {
    const AoeDamageType sides = getAoeDamageType();
    // The radius depends on the sides, not on `damageRange_`: 50 when both are hit, otherwise 80,
    // with full damage within 42.5 or 68.
    Blast{.center = destPos_,
          .radius = sides == AoeDamageType::Both ? 50.0f : 80.0f,
          .damage = getBaseAttack(),
          .coreShare = 0.85f,
          .rimDamageShare = 0.85f,
          .by = sides == AoeDamageType::Enemies ? HurtBy::FireRain : HurtBy::None,
          .sides = sides,
          .ownSide = getpvpFT()}
        .deal();
    reportHit(eId_);
    rescale(addAutoRemoveAnimation("burn_ground_up", destPos_), BattleMgr::s_firerain_scale);
    scorchGround();
    corvane::playEffect("effect_exp_fireRain");
    return true;
}

void FireRainBullet::scorchGround() const {
    const auto scorch = makeSkeletonEffect("burn_ground_down");
    if (!scorch) return;
    addToUnitLayer(scorch.node, destPos_, kGroundZ);
    // Scales the mark's width to the damage range: a skeleton 120 wide with a range of 60 is drawn
    // at half size, before the art and fire rain scales.
    scorch.node->setScale(artScale() * damageRange_ / scorch.node->getContentSize().width *
                          BattleMgr::s_firerain_scale);
    const auto track = [&](const char* name) {
        return SkAnimate::createFor(scorch.node, name, scorch.action->getTimeScale());
    };
    // Copies the members, because it runs when the "start" track ends and the projectile has died
    // by then. The "end" track plays only when no burning area takes over.
    const auto ignite = [duration = burnDuration_, damage = burnDamagePerSecond_, point = destPos_,
                         sides = getAoeDamageType(), range = damageRange_, side = getpvpFT()] {
        auto* fire = BurnArea::create(duration, 0.1f);
        fire->setDamagePerSecond(damage);
        fire->setPos(point);
        fire->setAoeDamageType(sides);
        fire->setRange(range);
        fire->placeOnMap(side);
    };
    runOnBattleClock(scorch.node,
                     sequence(track("start"), burnDuration_ > 0 ? call(ignite) : track("end"), removeSelf()));
}
