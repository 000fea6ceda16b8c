/*
 * Flies a flask that chases its target ever faster and bursts on arrival. born sets up the
 * picture, the trails and the launch, and step homes in until the flask is within reach, then
 * attacks and dies. The slow and the poison share one duration, which has to be set before the
 * hit.
 */
#include "units/projectiles/AlchemistBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "engine/Engine.h"
#include "skills/buffers/DamageOverTime.h"
#include "skills/buffers/SpeedBuffers.h"
#include "units/enemies/Enemy.h"

using namespace engine;

AlchemistBullet::AlchemistBullet() {
    setOriginSpeed(100);
    flyTime_ = 0.45f;
    gravity_ = -900;
}

void AlchemistBullet::born() {
    Bullet::born();
    reach_ = showPicture("arrow_b.png");
    node_->setAnchorPoint({0, 0.5});
    addTrail(style_ == 0 ? "particle/venom.plist" : "particle/venom_y.plist", battle::unitLayer(), kEffectZ, 1);
    addTrail(style_ == 0 ? "particle/venom_2.plist" : "particle/venom_y2.plist", battle::unitLayer(), kEffectZ, 1);
    launchStraight();
    placeNodeAlongFlight();
}

void AlchemistBullet::step(float dt) {
    // The gain compounds: with a dt of 0.05, a speed of 100 becomes 110 and then 121.
    setOriginSpeed(getOriginSpeed() * (1 + 2 * dt));
    const Unit* victim = target();
    // A target that is gone gives homeIn no point instead of an outdated one.
    if (homeIn(victim ? std::optional(victim->getStrikePoint()) : std::nullopt, reach_, dt)) {
        showHit("alchemistBullet_explosion", victim);
        attack();
        die();
    }
    placeNodeAlongFlight();
}

bool AlchemistBullet::attack() {
    reportHit(eId_);
    const Enemy* enemy = battle::enemies().getEnemies().find(eId_);
    if (!enemy || enemy->isDead()) return false;
    // Also guards the division below. An attack of 60 over 3 seconds gives a poison of 20.
    if (duration_ > 0) {
        SlowDown::create(duration_, percent_)->applyTo(eId_, getpvpFT());
        Poision::create(duration_, getAttack() / duration_)->applyTo(eId_, getpvpFT());
    }
    return true;
}
