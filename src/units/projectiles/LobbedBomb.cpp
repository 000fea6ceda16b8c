/*
 * Carries a bomb along its arc step by step until it has fallen past its aim point, then hands
 * over to the subclass's `attack`; `hasBurst_` stops every step after that.
 */
#include "units/projectiles/LobbedBomb.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

void LobbedBomb::setGravity(float gravity) {
    Bullet::setGravity(gravity);
    launchOnArc();
}

void LobbedBomb::step(float dt) {
    if (hasBurst_) return;
    const Vec2 next = position_ + velocity_ * dt;
    velocity_.y += gravity_ * dt;
    if (velocity_.y < 0) {
        const float distance = next.distance(destPos_);
        hasBurst_ = distance >= closestDistance_;
        closestDistance_ = distance;
        if (hasBurst_) attack();
    }
    position_ = next;
    placeNode();
    turnInFlight(dt);
}

Action* LobbedBomb::finishAction() const {
    // Looks the bomb up by id when the sequence gets here, since it may have gone in the meantime.
    return call([id = getID()] {
        auto* bomb = static_cast<LobbedBomb*>(battle::bullets().getBullets().find(id));
        if (!bomb) return;
        bomb->reportHit(kNoUnit);
        bomb->die();
    });
}
