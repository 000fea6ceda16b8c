/*
 * Makes an enemy stop by itself once a hero comes into range. While it walks without a target,
 * update searches through findEnemy, which stores the hero's id in eId_; checkEnemy then decides
 * whether that hero may still be shot at.
 */
#include "units/enemies/LongRangeEnemy.h"

#include "battle/BattleAccess.h"
#include "engine/Engine.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"

using namespace engine;

void LongRangeEnemy::update(float dt) {
    Enemy::update(dt);
    if (getRoleState() == RoleState::Walking && eId_ == kNoUnit && findEnemy(position_, getAttackRange())) {
        setRoleState(RoleState::Standing);
    }
}

bool LongRangeEnemy::findEnemy(Vec2 center, float radius) {
    const Hero* hero = battle::heroes().searchHeroInRange(center, radius, false, true, getpvpFT());
    if (hero) eId_ = hero->getID();
    return hero != nullptr;
}

bool LongRangeEnemy::checkEnemy() {
    if (!Enemy::checkEnemy()) return false;
    const Role* hero = livingTarget();
    return hero->getRoleState() != RoleState::Walking && canKeepInRange(*hero);
}

void LongRangeEnemy::lockedByHero(int heroId) {
    // Tested before the base call: a hero that engages while others already do doesn't take over
    // as target.
    if (eIds_.empty()) eId_ = heroId;
    Enemy::lockedByHero(heroId);
}

void LongRangeEnemy::setRoleState(RoleState state) {
    Enemy::setRoleState(state);
    if (getRoleState() == RoleState::Attacking) faceTarget();
}
