/*
 * Fires a missile from a cannon at an enemy chosen beforehand. The check for firing stores the
 * target's id and trigger reads it back, so the check has to run first.
 */
#include "skills/tower/MissileLauncher.h"

#include "skills/Moves.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/Missiles.h"
#include "units/towers/CannonTower.h"

using namespace engine;

void MissileLauncher::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePT_ = properties.getFloat("damagePT", 1);
    damageRange_ = properties.getFloat("damageRange");
    range_ = properties.getInt("range");
}

bool MissileLauncher::shouldAutoTriggle() {
    const Unit* cannon = ableOwner();
    if (!cannon) return false;
    // The cannon's own foe comes first and is not measured against range_. Only without one does
    // the skill look for itself, passing over hidden enemies.
    if (!hasFoe(cannon))
        return aimAt(enemyAround(cannon->getPosition(), range_, EnemyController::kFirst, Hidden::Skipped, getpvpFT()));
    setEId(cannon->getEId());
    return true;
}

void MissileLauncher::trigger() {
    const auto* cannon = dynamic_cast<CannonTower*>(owner());
    const Enemy* enemy = enemyById(getEId());
    // The id is resolved anew, so a target that has gone since the check costs no missile.
    if (!cannon || !enemy) return;
    auto* missile = battle::bullets().produceBullet<MissileBullet>(
        cannon->getPosition() + Vec2(0, cannon->getAttOffset().y), leadBody(*enemy, 1));
    missile->setPVPFT(getpvpFT());
    missile->setBaseAttack(percentOfAttack(*cannon, damagePT_));
    missile->setDamageRange(damageRange_);
    corvane::playEffect("effect_missile_launch");
}

std::string MissileLauncher::getDesc() const { return describe({{"damagePT", damagePT_}, {"range", range_}}); }
