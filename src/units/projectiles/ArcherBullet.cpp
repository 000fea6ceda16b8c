/*
 * Flies an arrow along an arc towards a point fixed at launch. step moves it under gravity and,
 * once it is falling, compares its tip with that point: it hits if the target is there, or else
 * drops past it and may leave a mark. The arrow never follows its target, so shooters lead their
 * aim with leadAim.
 */
#include "units/projectiles/ArcherBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

// A strike point at x = 100 moving at 40 per second gives an aim of 100 + 40 * 0.5 = 120.
Vec2 ArcherBullet::leadAim(const Unit& target) { return target.getStrikePoint() + target.getVelocity() * kFlyTime; }

float ArcherBullet::flyTimeBetween(Vec2 from, Vec2 to) { return from.distance(to) < kPointBlank ? 0.1f : kFlyTime; }

ArcherBullet* ArcherBullet::throwSpear(const Unit& shooter, const std::string& picture, Vec2 from, Vec2 to) {
    auto* spear = UnitFactory::getInstance()->createBullet<ArcherBullet>();
    // The flight time and pictures are set before the spear is added, because born reads the
    // picture and launches on the arc.
    spear->armFrom(shooter);
    spear->setFlyTime(flyTimeBetween(from, to));
    spear->setSpriteNmae(picture);
    spear->setDecalSpriteNmae({});
    battle::bullets().addBullet(spear, from, to);
    return spear;
}

void ArcherBullet::born() {
    Bullet::born();
    halfLength_ = showPicture(spriteName_);
    node_->setScale(roleArtScale());
    launchOnArc();
    placeNodeAlongFlight();
}

void ArcherBullet::setOffsetY(float distance) {
    // Uses the launch velocity and the half length, so it has to come after born. With a half
    // length of 10, a distance of 5 moves the start by 15; the arc is then worked out again from
    // there.
    srcPos_ += velocity_.normalized() * (distance + halfLength_);
    launchOnArc();
    placeNodeAlongFlight();
}

void ArcherBullet::step(float dt) {
    const Vec2 next = position_ + velocity_ * dt;
    velocity_.y += gravity_ * dt;
    // A rising arrow can't hit or land, even if it passes through the aim point.
    if (velocity_.y <= 0) {
        const Vec2 tip = next + velocity_.normalized() * halfLength_;
        if (tip.distance(destPos_) < halfLength_) {
            // If the target has moved away, the arrow isn't spent yet: it falls on until its tip
            // is below the aim point and clear of it, and then lands.
            if (targetIsAtAimPoint()) {
                attack();
                die();
            }
        } else if (tip.y < destPos_.y) {
            die();
            stickInGround();
        }
    }
    position_ = next;
    placeNodeAlongFlight();
}

bool ArcherBullet::targetIsAtAimPoint() const {
    const Unit* victim = target();
    // The tolerance is half the target's width, so a bound 30 wide allows 15 between strike point
    // and aim point.
    return victim && !victim->isDead() &&
           victim->getStrikePoint().distance(destPos_) <= victim->getBound().size.width / 2;
}

void ArcherBullet::stickInGround() const {
    if (decalSpriteName_.empty()) return;
    Sprite* decal = makePicture(decalSpriteName_);
    decal->setRotation(node_->getRotation());
    // position_ is still that of the previous step here, as step stores the new one only
    // afterwards.
    addToUnitLayer(decal, position_, kStuckArrowZ);
    runOnBattleClock(decal, sequence(delay(5), fadeOut(1), removeSelf()));
}

bool ArcherBullet::attack() {
    if (!hitTarget(HurtType::Bleeding, HurtBy::None)) return false;
    corvane::playEffect("effect_arrow_hit");
    return true;
}
