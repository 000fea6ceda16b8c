/*
 * Flies a bullet or an arrow at its target, following it each frame, and strikes on arrival. If
 * the target vanishes, it flies on to the last aim point and dies there without a blow.
 */
#include "units/projectiles/GunBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "skills/hero/BlowSkills.h"

using namespace engine;

// Drawn once per shot, so the aim keeps the same offset from the moving target instead of shaking.
GunBullet::GunBullet() : aimJitter_(drawAimJitter()) { setOriginSpeed(500); }

void GunBullet::born() {
    Bullet::born();
    halfLength_ = showPicture(style_ != 0 ? "arrow_a.png" : "gun_bullet_shot.png");
    launchStraight();
    // Moves the centre half a length forward, so that the tail starts at the start point.
    position_ += Vec2::forAngle(velocity_.angle()) * halfLength_;
    placeNodeAlongFlight();
}

void GunBullet::step(float dt) {
    const Unit* victim = target();
    if (homeIn(victim ? std::optional(victim->getStrikePoint() + aimJitter_) : std::nullopt, halfLength_, dt)) {
        if (Node* effect = showHit(style_ != 0 ? "fxblood" : "hit_gun", victim)) {
            rescale(effect, 0.5f);
            effect->setRotation(battle::roll(31) - 15);
        }
        attack();
        die();
    }
    placeNodeAlongFlight();
}

bool GunBullet::attack() {
    if (isCritHit_) {
        auto* mark = make<CritHit>();
        mark->setEId(eId_);
        mark->manualTriggle();
    }
    return hitTarget(HurtType::Plain, style_ != 0 ? HurtBy::None : HurtBy::Gunner);
}
