/*
 * Fights with bolts whose main damage is dealt at launch by Role::attack, not on impact. A
 * successful ExpBullet roll adds a splash, which does wait for the bolt to land. Summoning is only
 * prepared here: born queues the enabled summoning skills, and getCanUseSkill holds skills back
 * while a summon exists.
 */
#include "units/heroes/DragonWarrior.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "engine/Engine.h"
#include "framework/AudioResConfig.h"
#include "skills/hero/ShotSkills.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/MagicBullet.h"

using namespace engine;

namespace {

// Captures by value, because the callback runs when the bolt lands. The victim is left out, as the
// splash is meant for those around it.
Bullet::HitCallback splash(float radius, float damage, PVPFaction side) {
    return [=](int victimId, Vec2 point) {
        for (Enemy* enemy : battle::enemies().searchEnemiesInRange(point, radius, true, side)) {
            if (enemy->getID() != victimId) enemy->hurt(damage);
        }
    };
}

} // namespace

void DragonWarrior::born() {
    LongRangeHero::born();
    for (const auto& [name, skill] : getSkills()) {
        const bool summons = name == "StormSummoner" || name == "FireBallSummoner" || name == "IceBallSummoner";
        if (summons && skill->getEnabled()) skillOrder_.push(name);
    }
}

bool DragonWarrior::attack() {
    if (!livingTarget()) return false;
    AudioResConfig::getInstance()->playRoleAttack(this, false);
    faceTarget();
    const auto* explosion = rollSkill<ExpBullet>("ExpBullet");
    auto* bolt = battle::bullets().produceBullet<MagicBullet>(
        launchPoint(bonePosition(node_, "shoot")), {}, explosion ? MagicBullet::kDragonSplash : MagicBullet::kDragon);
    bolt->armFrom(*this);
    if (explosion) {
        // The radius loses its fraction, 45.7 becoming 45; an attack of 80 at 50 percent splashes
        // for 40.
        bolt->setHitCallback(
            splash(std::trunc(explosion->getRange()), getAttack() * explosion->getDamagePT() / 100, getpvpFT()));
    }
    // The blow lands at once, so that it can be critical and steal life; the bolt carries only a token point.
    bolt->setBaseAttack(Role::attack() ? 1 : 0);
    return true;
}

// Looks the unit up instead of testing the id, so a summon that is gone frees the skills without
// anyone resetting summonId_.
bool DragonWarrior::getCanUseSkill() const { return !battle::role(summonId_) && LongRangeHero::getCanUseSkill(); }

Node* DragonWarrior::createDefaultNode() {
    Node* node = LongRangeHero::createDefaultNode();
    // Raises the bound left by the base call by a tenth: a height of 100 becomes 110.
    initBound({bound_.origin, {bound_.size.width, bound_.size.height * 1.1}});
    return node;
}
