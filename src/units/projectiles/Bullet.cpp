/*
 * Gives the kinds of projectile their shared parts: launching, homing, striking the target, and
 * keeping the picture and trails in place. A kind's `born` makes the node and calls one of the
 * launch methods, which set position and velocity from the start and aim points. From then on
 * `update` passes each frame to the kind's `step` until the projectile is dead. The target is kept
 * as an id and looked up anew each time, so it may vanish in mid-flight.
 */
#include "units/projectiles/Bullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"

using namespace engine;

Bullet::Bullet() : Unit(s_bulletIDBegin++) {}

void Bullet::update(float dt) {
    if (!dead_) step(dt);
}

bool Bullet::attack() { return hitTarget(HurtType::Plain, HurtBy::None); }

void Bullet::die() {
    Unit::die();
    fadeTrails();
}

void Bullet::armFrom(const Unit& shooter) {
    setPVPFT(shooter.getpvpFT());
    setBaseAttack(shooter.getAttack());
    setEId(shooter.getEId());
}

Vec2 Bullet::drawAimJitter() { return artOffset(battle::rollPoint(15, 15) - Vec2(7, 7)); }

Unit* Bullet::target() const { return battle::unit(eId_); }

// False means that nothing was hurt and the hit callback did not run, because the target is gone
// or dead.
bool Bullet::hitTarget(HurtType type, HurtBy by) {
    Unit* victim = target();
    if (!victim || victim->isDead()) return false;
    victim->hurt(getAttack(), type, by);
    reportHit(eId_);
    return true;
}

void Bullet::reportHit(int targetId) const {
    if (hitCallback_) hitCallback_(targetId, destPos_);
}

Node* Bullet::showHit(const std::string& key, const Unit* target) const {
    if (!target || !target->getNode()) return addAutoRemoveAnimation(key, position_);
    return addAutoRemoveAnimation(key, target->getLocalStrikePoint(), target->getNode());
}

// Solves aim = start + velocity * t + gravity * t * t / 2 for the velocity. With gravity -1000 and
// 0.8 seconds the drop is -320, so a level shot 400 to the right starts at (500, 400). A zero fly
// time gives no velocity instead of a division by zero.
void Bullet::launchOnArc() {
    position_ = srcPos_;
    const Vec2 drop(0, gravity_ * flyTime_ * flyTime_ / 2);
    velocity_ = flyTime_ == 0 ? Vec2() : (destPos_ - srcPos_ - drop) / flyTime_;
}

void Bullet::launchStraight() {
    position_ = srcPos_;
    velocity_ = (destPos_ - srcPos_).normalized() * getSpeed();
}

// With a reach of 10 and a move of 10 per frame, a projectile 25 from its aim has its nose 15 away
// and flies on; next frame the nose is 5 away and it arrives. The second test catches a projectile
// so close that its nose is already past the aim.
bool Bullet::homeIn(std::optional<Vec2> aim, float reach, float dt) {
    Vec2 nose = position_;
    if (aim) {
        destPos_ = *aim;
        const Vec2 direction = (destPos_ - position_).normalized();
        nose += direction * reach;
        velocity_ = direction * getOriginSpeed();
    }
    const Vec2 move = velocity_ * dt;
    const bool arrived = nose.distance(destPos_) <= move.length() || position_.distance(destPos_) <= reach;
    position_ = arrived ? destPos_ : position_ + move;
    return arrived;
}

float Bullet::showPicture(const std::string& picture) {
    node_ = makePicture(picture);
    return node_->getContentSize().width / 2;
}

void Bullet::placeNode() {
    const Vec2 point = toScreen(position_);
    if (node_) node_->setPosition(point);
    for (const auto& trail : trails_) trail->setPosition(point);
}

void Bullet::turnNode(Vec2 direction) {
    if (node_) node_->setRotation(rotationAlong(direction));
}

void Bullet::placeNodeAlongFlight() {
    placeNode();
    turnNode(toScreen(velocity_));
}

ParticleSystem* Bullet::addTrail(const std::string& file, Node* layer, int z, float sizeScale) {
    ParticleSystem* trail = makeParticles(file, sizeScale * artScale());
    if (!trail) return nullptr;
    layer->addChild(trail, z);
    trails_.emplace_back(trail);
    return trail;
}

// Clearing the list makes a second call harmless, as when a kind fades its trails in `attack` and
// `die` does so again.
void Bullet::fadeTrails() {
    for (const auto& trail : trails_) fadeParticles(trail);
    trails_.clear();
}
