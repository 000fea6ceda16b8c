/*
 * Fires a series of bullets at one enemy, whose id links the steps. shouldAutoTriggle stores the
 * id, trigger turns the gunner and starts the cast, and the cast schedules the single shots. Each
 * step looks its units up again, since either may be gone by then.
 */
#include "skills/hero/RapidFire.h"

#include "skills/Moves.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/GunBullet.h"

using namespace engine;

namespace {

constexpr float kShotInterval = 0.12f;

void shoot(const Role* gunner, const Enemy* enemy, float damage) {
    if (!gunner || !enemy) return;
    auto* bullet = battle::bullets().produceBullet<GunBullet>(gunner->getPosition() + facingOffset(*gunner, {-14, 8}),
                                                              enemy->getStrikePoint());
    bullet->setBaseAttack(damage);
    bullet->setEId(enemy->getID());
    Effect("gunfire").on(*gunner, gunner->getLocalFootPoint(), 1).mirrored(gunner->isFlippedX()).playOnce();
}

} // namespace

void RapidFire::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePBPT_ = properties.getFloat("damagePBPT");
    bulletNum_ = properties.getInt("bulletNum", 3);
    autoSearchEnemy_ = properties.getString("autoSearchEnemy") == "true";
}

bool RapidFire::shouldAutoTriggle() {
    // An owner that is not idle falls through to the second way even when searching is allowed:
    // the burst then goes to the foe of the attack in progress.
    if (const Role* searcher = autoSearchEnemy_ ? idleRole() : nullptr) return aimAt(firstEnemyInReach(*searcher));
    const Role* gunner = swingingRole();
    if (gunner) setEId(gunner->getEId());
    return gunner;
}

void RapidFire::trigger() {
    Role* gunner = ownerRole();
    const Enemy* enemy = enemyById(getEId());
    if (!gunner || !enemy) return;
    gunner->face(enemy->getPosition());
    // The damage is fixed here, so later changes to the gunner's attack do not alter this burst.
    cast(*gunner,
         [enemyId = getEId(), shots = bulletNum_, damage = percentOfAttack(*gunner, damagePBPT_)](Unit& caster) {
             if (!enemyById(enemyId)) return false;
             corvane::playEffect("skill_rapidFire");
             // Three shots are due 0, 0.12 and 0.24 seconds after the cast takes effect. The
             // timers hold ids rather than pointers, and shoot drops a bullet whose gunner or
             // target no longer exists.
             for (int i = 0; i < shots; ++i) {
                 runAfter(caster.getNode(), kShotInterval * i, [id = caster.getID(), enemyId, damage] {
                     shoot(battle::role(id), enemyById(enemyId), damage);
                 });
             }
             return true;
         });
}

std::string RapidFire::getDesc() const { return describe({{"bulletNum", bulletNum_}, {"damagePBPT", damagePBPT_}}); }
