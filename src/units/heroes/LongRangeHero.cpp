/*
 * Lets a hero with an attack range find, keep and swap targets at a distance. An idle hero
 * searches on each update, checkEnemy decides whether the target can be kept, and
 * changeTargetEnemy looks for a less crowded one. Without a range the overrides leave the work to
 * Hero or do nothing more.
 */
#include "units/heroes/LongRangeHero.h"

#include "battle/BattleAccess.h"
#include "battle/EnemyController.h"
#include "engine/Engine.h"
#include "units/enemies/Enemy.h"

using namespace engine;

namespace {

constexpr int kNearestUnengaged = EnemyController::kUnengaged | EnemyController::kNearest;

} // namespace

void LongRangeHero::update(float dt) {
    Hero::update(dt);
    if (getRoleState() != RoleState::Standing || eId_ != kNoUnit || !hasRange()) return;
    attackCountdown_ -= dt;
    // An enemy within the aware range is approached; only when there is none does the hero look
    // for one within attack range, and then it stays put.
    if (findEnemy(guardPoint(), getAwareRange())) {
        moveToEnemy();
    } else {
        findEnemy(guardPoint(), getAttackRange());
    }
}

bool LongRangeHero::findEnemy(Vec2 center, float radius) {
    return hasRange() ? lockEnemy(center, radius, kNearestUnengaged) : Hero::findEnemy(center, radius);
}

bool LongRangeHero::checkEnemy() {
    if (!hasRange()) return Hero::checkEnemy();
    // Role's check must come first, as the target is dereferenced after it. Hero's own check is
    // bypassed.
    return Role::checkEnemy() && canKeepInRange(*livingTarget());
}

bool LongRangeHero::changeTargetEnemy(Vec2 center, float radius) {
    const Role* target = battle::role(eId_);
    if (!target || radius == 0 || !hasRange()) return false;
    // With fewer than two opponents the target isn't crowded, so eId_ stays. The result is then
    // true only if the target is within the aware range and not yet engaged by this hero.
    if (target->getEIds().size() < 2) {
        return isInRange(position_, getAwareRange(), target->getFootPoint()) && !target->isEngagedBy(getID());
    }
    const Enemy* other = battle::enemies().searchEnemyInRange(center, radius, kNearestUnengaged, false, getpvpFT());
    if (!other || other == target || other->getEId() != kNoUnit) return false;
    releaseLockedEnemy();
    eId_ = other->getID();
    return true;
}

void LongRangeHero::setRoleState(RoleState state) {
    Hero::setRoleState(state);
    // The state is read back, so the turn follows what Hero actually set.
    if (getRoleState() == RoleState::Attacking && hasRange()) faceTarget();
}
