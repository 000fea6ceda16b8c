/*
 * Flies two kinds of missile and sets off their blasts. `Missile` places itself on a curve by
 * elapsed time, while `MissileBullet` goes through phases, and a change of phase while it flies
 * takes effect on the next step. Both move `destPos_` along with their target, and on arrival they
 * call `attack`, then `die`. The blast is dealt around `destPos_`, not around the missile. The
 * trail is placed after the node has turned, as its place is worked out from the node's rotation.
 */
#include "units/projectiles/Missiles.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/Random.h"
#include "units/enemies/Enemy.h"

using namespace engine;

void Rocket::placeTrailAtTail() const {
    // Node rotations run clockwise in degrees, so the sign is turned for the angle: a rotation of
    // -90 gives 90 degrees, a nose that points up. The tail lies half the picture's width the
    // other way.
    const Vec2 toNose = Vec2::forAngle(-toRadians(node_->getRotation())) * (node_->getContentSize().width / 2);
    for (const auto& trail : trails_) trail->setPosition(toScreen(position_ - toNose));
}

void Rocket::explode(Blast blast, float explosionScale, float decalScale, const std::string& sound) {
    rescale(addAutoRemoveAnimation("explodeofmissile", position_), explosionScale);
    leaveScorchMark(destPos_, decalScale);
    blast.center = destPos_;
    blast.damage = getAttack();
    blast.type = HurtType::Explosive;
    blast.ownSide = getpvpFT();
    blast.deal();
    corvane::playEffect(sound);
    reportHit(eId_);
}

Missile::Missile() : aimJitter_(drawAimJitter()) { setOriginSpeed(400); }

void Missile::born() {
    Bullet::born();
    const bool big = style_ != 0;
    halfWidth_ = showPicture(big ? "gun_bullet_big.png" : "gun_bullet.png");
    rescale(node_, 0.75f);
    setOriginSpeed(big ? 320 : 400);
    drawBends();
    // A flight of 320 units at speed 320 is given 1.65 seconds, before the speeding up in `step`.
    duration_ = srcPos_.distance(destPos_) / getOriginSpeed() + 0.65f;
    position_ = srcPos_;
    addTrail("particle/firerain_b.plist", battle::unitLayer(), kMissileZ, big ? 1 / 4.5f : 1 / 6.0f);
    placeNode();
    // The curve starts at zero, so an early point on it is also the direction of departure.
    turnNode(curveAt(0.016f));
}

// The missile first kicks away from its target, then swings round.
void Missile::drawBends() {
    const int dx = static_cast<int>(destPos_.x - srcPos_.x);
    // A `dx` of 100 gives a spread of 121; one of -21 gives 0, for which no roll is made.
    const int spread = std::abs((dx == 0 ? 1 : dx) + 21);
    const float forward = destPos_.x > srcPos_.x ? 1 : -1;
    const float up = destPos_.y > srcPos_.y ? 1 : -1;
    bend1_ = {-forward * (10 + battle::roll(61)), up * (30 + battle::roll(31))};
    bend2_ = {forward * ((spread == 0 ? 0 : battle::roll(spread)) - 20), up * (50 + battle::roll(71))};
}

// A cubic Bezier curve whose start is the origin, so that term drops out. It gives zero at `t` 0
// and `destPos_ - srcPos_` at `t` 1, wherever the target has gone by then.
Vec2 Missile::curveAt(float t) const {
    const float u = 1 - t;
    return bend1_ * (3 * t * u * u) + bend2_ * (3 * t * t * u) + (destPos_ - srcPos_) * (t * t * t);
}

void Missile::step(float dt) {
    if (const Unit* victim = target()) destPos_ = victim->getPosition() + aimJitter_;
    acceleration_ += 0.05f * dt;
    elapsed_ += (acceleration_ + 1) * dt;
    const float t = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    const Vec2 previous = std::exchange(position_, srcPos_ + curveAt(t));
    if (t >= 1 || position_.distance(destPos_) <= halfWidth_) {
        attack();
        die();
    }
    placeNode();
    turnNode(position_ - previous);
    placeTrailAtTail();
}

bool Missile::attack() {
    const bool big = style_ != 0;
    explode({.radius = big ? 40.0f : 25.0f}, big ? 0.75f : 0.5f, big ? 0.7f : 0.4f, "effect_exp_missile_mini");
    return true;
}

void Missile::setZOrder(int z) {
    reorder(node_, z);
    for (const auto& trail : trails_) trail->setLocalZOrder(z);
}

void MissileBullet::born() {
    Bullet::born();
    showPicture("Artillery_track_missiles.png");
    node_->setRotation(heading_);
    addTrail("particle/missile_smoke.plist", battle::overlayLayer(), kOverlayTrailZ, 1);
    position_ = srcPos_;
    velocity_ = {getSpeed(), 0};
    placeNode();
}

void MissileBullet::step(float dt) {
    const float distance = velocity_.x * dt;
    switch (phase_) {
        case Phase::Rising: rise(distance, dt); break;
        case Phase::Turning: turn(distance); break;
        case Phase::Diving: dive(distance); break;
        case Phase::Arrived: break;
    }
    node_->setRotation(heading_);
    placeNode();
    placeTrailAtTail();
    if (phase_ == Phase::Arrived) {
        attack();
        die();
    }
}

void MissileBullet::rise(float distance, float dt) {
    position_.y += distance;
    if (position_.y - srcPos_.y <= RISE_HEIGHT) return;
    phase_ = Phase::Turning;
    turnStep_ = (battleRand48() % 100 > 50 ? -270 : 270) * dt;
}

void MissileBullet::turn(float distance) {
    constexpr float kLongestTurn = 540;
    constexpr float kAligned = 0.98480775f; // the cosine of 10 degrees
    if (track() == Tracking::Lost) {
        phase_ = Phase::Diving;
        return;
    }
    // After one and a half turns without lining up it tries the other way round; after as much
    // again it goes off.
    if (std::abs(turned_) >= kLongestTurn) {
        if (++reversals_ > 1) {
            phase_ = Phase::Arrived;
            return;
        }
        turnStep_ = -turnStep_;
        turned_ = 0;
    }
    heading_ += turnStep_;
    turned_ += turnStep_;
    const Vec2 direction = Vec2::forAngle(-toRadians(heading_));
    position_ += direction * distance;
    // More than a quarter turn has to be done first, so a missile that happens to face its target
    // still circles.
    if (std::abs(turned_) > 90 && direction.dot((destPos_ - position_).normalized()) > kAligned) phase_ = Phase::Diving;
}

void MissileBullet::dive(float distance) {
    const Vec2 toward = destPos_ - position_;
    // A full step would reach or pass the target, so it ends right on it: at speed 400 and 0.02
    // seconds, 8 units or less count as arrived.
    if (toward.length() <= distance) {
        position_ = destPos_;
        phase_ = Phase::Arrived;
        return;
    }
    heading_ = rotationAlong(toward);
    position_ += toward.normalized() * distance;
    if (track() == Tracking::Switched) {
        phase_ = Phase::Turning;
        turned_ = 0;
    }
}

// Updates `destPos_` and, when the target is dead, gone or hiding, picks a new one, searching from
// the launch point at any distance. On `Lost`, `destPos_` stays as it was, so the missile dives at
// the last known place.
MissileBullet::Tracking MissileBullet::track() {
    const Enemy* enemy = battle::enemies().getEnemies().find(eId_);
    if (enemy && !enemy->isDead() && !enemy->getHiding()) {
        destPos_ = enemy->getFootPoint();
        return Tracking::Kept;
    }
    const auto enemies = battle::enemies().searchEnemiesInRange(srcPos_, kAnyDistance, true, getpvpFT());
    if (enemies.empty()) return Tracking::Lost;
    const Enemy* leader = *std::ranges::max_element(enemies, {}, &Enemy::getTotalMoveDis);
    destPos_ = leader->getFootPoint();
    // A hidden leader is found anew on every step, and that must not break off the dive at it.
    return std::exchange(eId_, leader->getID()) == leader->getID() ? Tracking::Kept : Tracking::Switched;
}

bool MissileBullet::attack() {
    explode({.radius = damageRange_, .coreShare = 0.6f, .rimDamageShare = 0.85f, .by = HurtBy::Missile}, 1.3f, 1.3f,
            "effect_exp_missile");
    return true;
}
