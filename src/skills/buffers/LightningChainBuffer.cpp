/*
 * Passes a lightning on from enemy to enemy. A jump picks the next victim and fires a laser at it,
 * and the laser's hit callback moves the target there and calls firstTick for the next jump. The
 * chain ends when jump finds no one or reaches its limit.
 */
#include "skills/buffers/LightningChainBuffer.h"

#include "battle/UnitFactory.h"
#include "skills/Moves.h"
#include "units/projectiles/Beams.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

bool LightningChainBuffer::jump() {
    const Enemy* from = shown(enemyById(getTarget()));
    // The first victim counts too: a limit of 3 allows two jumps.
    if (!from || hitIds_.size() >= maxNum_) return false;
    if (hitIds_.empty()) {
        // Set once, so later searches stay around the first victim.
        origin_ = from->getFootPoint();
        hitIds_.insert(from->getID());
    }
    for (Enemy* enemy : enemiesAround(origin_, maxRange_, Hidden::Skipped, getpvpFT())) {
        if (!hitIds_.insert(enemy->getID()).second) continue;
        fireLaser(*from, *enemy);
        return true;
    }
    return false;
}

void LightningChainBuffer::fireLaser(const Unit& from, const Unit& to) {
    auto* laser = UnitFactory::getInstance()->createBullet<LaserBullet>();
    laser->setFrameInterval(0.03f);
    laser->setEId(to.getID());
    laser->setBaseAttack(damage_);
    laser->setPVPFT(getpvpFT());
    // A laser strikes as it is launched, so it has to know the chain by then.
    laser->setHitCallback([id = getID()](int hitId, Vec2) {
        // Found by id, since the buffer may be gone when the callback runs.
        auto* chain = dynamic_cast<LightningChainBuffer*>(battle::buffers().getBufferById(id));
        if (!chain || !chain->isValid()) return;
        chain->setTarget(hitId);
        chain->firstTick();
    });
    battle::bullets().addBullet(laser, from.getStrikePoint(), to.getStrikePoint());
    if (laser->getNode()) laser->getNode()->setLocalZOrder(7);
}
