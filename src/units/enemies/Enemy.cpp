/*
 * Leads an enemy along its road, lets it stop for heroes and marks it as escaped when no point is
 * left. init stores the figures, born then finds the road and the starting place, and update picks
 * a step by state. pIndex_ is the last point passed, so the enemy walks towards pIndex_ + 1. eIds_
 * holds the heroes engaged with it and eId_ the one it fights; with no target a standing enemy
 * walks on.
 */
#include "units/enemies/Enemy.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "engine/Engine.h"
#include "framework/AudioResConfig.h"
#include "framework/Log.h"
#include "skills/BufferController.h"
#include "skills/buffers/ControlBuffers.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/enemies/EnemyProto.h"

using namespace engine;
using corvane::cvlog;

// The offset is rolled once and added to every waypoint, so enemies on the same road keep to
// slightly different lanes.
Enemy::Enemy() : Role(s_enemyIDBegin++), roadOffset_(battle::rollPoint(7, 7) - Vec2(3, 3)) {}

void Enemy::init(const EnemyProto& proto, const EnemyInfo& info) {
    Role::init(proto);
    dmFactor_ = info.damageFactor;
    hpFactor_ = info.hpFactor;
    speedFactor_ = info.speedFactor;
    atkSpeedFactor_ = info.attackSpeedFactor;
    woodFactor_ = info.woodFactor;

    setHP(proto.hp * hpFactor_);
    setHPLeft(getHP());
    setBaseAttack(proto.baseAttack * dmFactor_);
    // The factor is a rate, so it divides: an interval of 1.5 with factor 2 becomes 0.75. It must
    // not be 0.
    setBaseAttackInterval(proto.attackInterval / atkSpeedFactor_);
    setOriginSpeed(proto.speed * speedFactor_);
    setCost(proto.lifeCost);
    award_ = proto.wood * woodFactor_;
    bossLevel_ = proto.bossLevel;

    startPosition_ = info.position;
    roadIndex_ = info.roadIndex;
    pIndex_ = info.pointIndex;
}

void Enemy::born() {
    Role::born();
    setRoadIndex(roadIndex_);
    // Walking needs a point to start from and one to go to. Without them the enemy leaves at once,
    // and its cost is cleared first so that it takes no lives.
    if (!hasRoadPoint(pIndex_) || !hasRoadPoint(pIndex_ + 1)) {
        setCost(0);
        return escape();
    }
    // A start position of (0, 0) means that none was given, and the enemy starts on its road
    // point.
    placeAt(startPosition_ == Vec2() ? waypoint(pIndex_) : startPosition_);
    updateRoleOrientation(waypoint(pIndex_), waypoint(pIndex_ + 1));
}

void Enemy::setRoadIndex(int index) {
    roadIndex_ = index;
    const auto& roads = BattleMgr::getInstance()->getMapInfo()->getRoads();
    // The road is not copied, so the map's list must stay as it is while enemies walk. An index
    // outside it gives no road and length 0.
    road_ = index >= 0 && index < std::ssize(roads) ? &roads[index] : nullptr;
    roadLength_ = road_ ? road_->length : 0;
}

bool Enemy::hasRoadPoint(int index) const { return road_ && index >= 0 && index < std::ssize(road_->points); }

// Callers check the index with hasRoadPoint first; here it is not checked.
Vec2 Enemy::waypoint(int index) const { return road_->points[index].position + roadOffset_; }

void Enemy::update(float dt) {
    if (getRoleState() == RoleState::OutOfPlay) return;
    // Role::update ticks the skills again, so their cooldowns run twice as fast in a fight. The data is tuned to that.
    updateSkills(dt * haste());
    // The state is read again, since the skills may have changed it.
    switch (getRoleState()) {
        case RoleState::Standing: stepStanding(dt); break;
        case RoleState::Walking: stepWalking(dt); break;
        default: Role::update(dt); break;
    }
}

void Enemy::stepStanding(float dt) {
    // The first test looks for another hero, the second walks on if none was found.
    if (eId_ == kNoUnit) tryFightNextHero();
    if (eId_ == kNoUnit) return walkOn();
    playOnBody(getStandAnim(), dt * haste());

    const Role* hero = livingTarget();
    if (!hero || hero->getRoleState() == RoleState::OutOfPlay) {
        releasedByHero(eId_);
        if (getID() == kFirstEnemyId) cvlog("xxxxxxxxxxxxx---> enemy's fighting hero is dead");
        return;
    }
    const bool shoots = getAttackType() == RoleAttackType::LongRange;
    if (hero->getRoleState() == RoleState::Walking) {
        // A shooter does not wait for a hero who is still walking unless it is held in close
        // combat; other enemies stand and wait.
        if (shoots && !isCloseFighting_) releasedByHero(eId_);
    } else if (shoots && !isInRange(position_, getBaseAttackRange(), hero->getFootPoint())) {
        eId_ = kNoUnit;
    } else {
        awaitAttack(dt);
        face(hero->getPosition());
    }
}

void Enemy::walkOn() {
    // The flag is cleared before the early returns, so it never outlasts the fight.
    isCloseFighting_ = false;
    if (!node_ || !road_) return;
    if (!hasRoadPoint(pIndex_ + 1)) return escape();
    setRoleState(RoleState::Walking);
    updateRoleOrientation(position_, waypoint(pIndex_ + 1));
}

void Enemy::stepWalking(float dt) {
    playOnBody(getAnimation(getRoleOrientation()), dt * (1 + getSpeedModifyFactor()));
    if (!hasRoadPoint(pIndex_ + 1)) return walkOn();
    if (walkTowards(waypoint(pIndex_ + 1), dt)) passRoadPoint();
}

void Enemy::passRoadPoint() {
    ++pIndex_;
    // On a road of five points, reaching index 4 leaves no point 5, and the enemy has escaped.
    if (!hasRoadPoint(pIndex_ + 1)) return escape();
    updateRoleOrientation(position_, waypoint(pIndex_ + 1));
    if (const RoadPoint& next = road_->points[pIndex_ + 1]; next.isWormhole) {
        enterWormhole(next.duration);
    } else if (isInsideField(position_)) {
        // The handbook learns of an enemy only at a road point inside the field, not while it is
        // still beyond the edge.
        HandbookAdapter::enemyShow(name_);
    }
}

void Enemy::enterWormhole(float duration) {
    // The entrance and the exit are two points. An enemy at point 4 with the entrance at 5 moves
    // to the exit at 6 and walks on towards 7.
    pIndex_ += 2;
    if (!hasRoadPoint(pIndex_ + 1)) return escape();
    updateRoleOrientation(position_, waypoint(pIndex_ + 1));
    placeAt(road_->points[pIndex_].position);
    // update returns at once in this state, so the enemy neither walks nor fights during the
    // crossing.
    setRoleState(RoleState::OutOfPlay);
    // The buffer's first tick comes only in the next frame, too late to keep the jump from showing.
    node_->setVisible(false);
    Crossing::create(duration)->applyTo(getID());
}

void Enemy::escape() {
    // This only sets the mark and strips the buffers; the state and the node stay as they are.
    escaped_ = true;
    cvlog("enemy escaped !!! id = %d, name = %s, cost = %.0f", getID(), name_, getCost());
    battle::buffers().removeAllBuffersFromTarget(getID());
}

void Enemy::lockedByHero(int heroId) {
    // A hero who locks twice is listed once. If 7 and then 9 lock the enemy, it fights 7, and
    // turns to 9 when 7 lets go.
    if (!isEngagedBy(heroId)) eIds_.push_back(heroId);
    if (eId_ == kNoUnit) eId_ = heroId;
    isCloseFighting_ = true;
}

void Enemy::releasedByHero(int heroId) {
    std::erase(eIds_, heroId);
    if (heroId == eId_) tryFightNextHero();
    if (eIds_.empty()) isCloseFighting_ = false;
}

void Enemy::tryFightNextHero() {
    eId_ = kNoUnit;
    if (eIds_.empty()) return;
    // One call tests only the front hero. If that one no longer exists, it is taken off the list
    // and there is no target for now.
    if (battle::role(eIds_.front())) {
        eId_ = eIds_.front();
    } else {
        eIds_.erase(eIds_.begin());
    }
}

bool Enemy::attack() {
    Role* hero = livingTarget();
    if (!hero) return false;
    if (getID() == kFirstEnemyId) cvlog("attack hero(id=%d)", hero->getID());
    // The blow is worked out before the sound, which depends on whether it is critical.
    const Blow blow = prepareBlow(false);
    AudioResConfig::getInstance()->playRoleAttack(this, blow.critical);
    hero->hurt(blow.damage, HurtType::Weapon, HurtBy::None, getID());
    return true;
}
