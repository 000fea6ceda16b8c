/*
 * Gives three close fighters their own ways to harm. One drops a bomb when its falling effect
 * ends, one hits all heroes in a circle to its front, and one kills its target without going
 * through hurt. Each builds on the Enemy methods it overrides, except for the two attacks, which
 * replace the ordinary blow entirely.
 */
#include "units/enemies/MeleeEnemies.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "units/enemies/EnemyProto.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/projectiles/BombBullet.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

void BombCarrier::init(const EnemyProto& proto, const EnemyInfo& info) {
    Enemy::init(proto, info);
    proto.extProperty.read("aoeRange", aoeRange_);
    proto.extProperty.read("bombDamagePT", bombDamage_);
}

void BombCarrier::die() {
    // Read before the base call, so that a second die on a dead carrier doesn't drop a second
    // bomb.
    const bool wasDead = dead_;
    Enemy::die();
    setDeathType(DeathType::AirExplosion);
    if (wasDead) return;
    const auto fall = makeFrameEffect("Seraphim_side_dead");
    if (!fall) return;
    addToUnitLayer(fall.node, position_, kHeroZ);
    fall.node->setScale(artScale());
    // All values are copied, since the bomb goes off only after the fall, when the carrier may be
    // gone. A bombDamage_ of 150 with an attack of 40 gives 60.
    const auto explode = [point = position_, damage = bombDamage_ / 100 * getAttack(), range = aoeRange_,
                          side = getpvpFT()] {
        // Start and target are the same point, so the bomb stays where the carrier fell.
        auto* bomb = battle::bullets().produceBullet<BombBullet>(point, point, BombBullet::kCannon, 0);
        bomb->setPVPFT(side);
        bomb->setAoeDamageType(AoeDamageType::Both);
        bomb->setMaxDamage(damage);
        bomb->setDamageRange(range);
    };
    runOnBattleClock(fall.node, sequence(fall.action, call(explode), removeSelf()));
}

bool PrimalDemon::attack() {
    if (Node* smash = showInFront("primal_demon_attack", kHeroZ)) smash->setScale(roleArtScale());
    // The unflipped demon faces left, hence -49, and the flipped one +49.
    const Vec2 center = position_ + roleOffset(Vec2(isFlippedX() ? 49 : -49, 0));
    for (Hero* hero : battle::heroes().searchHeroesInRange(center, 60, true, getpvpFT())) hero->hurt(getAttack());
    return true;
}

void PrimalDemon::initBound(Rect bound) {
    bound.size = bound.size * 0.8f;
    // Centres the narrower bound again: a width of 100 shrinks to 80, so x starts at -40.
    bound.origin.x = -bound.size.width / 2;
    Enemy::initBound(bound);
}

void Wurm::born() {
    Enemy::born();
    const auto mound = makeSkeletonEffect("wurm_walk");
    if (!mound) return;
    attach(mound.node, node_, localFootPoint_, 1);
    mound.node->setScale(1.5f);
    // Earlier flips couldn't reach the mound; later ones come through setFlippedX.
    flipNode(mound.node, isFlippedX());
    mound.loop();
    walkSkeleton_ = mound.node;
}

bool Wurm::attack() {
    Role* hero = livingTarget();
    if (!hero) return false;
    // Set before die, so that it is in place while die runs.
    hero->setDeathType(DeathType::NoRemains);
    hero->die();
    hero->setRoleState(RoleState::Dead);
    return true;
}

void Wurm::setRoleState(RoleState state) {
    Enemy::setRoleState(state);
    if (state == RoleState::Dying || state == RoleState::Dead) walkSkeleton_ = nullptr;
}

void Wurm::setFlippedX(bool flipped) {
    Enemy::setFlippedX(flipped);
    flipNode(walkSkeleton_, flipped);
}
