/*
 * Launches projectiles, puts their nodes on a layer and steps them until they die. Both ways in go
 * through `launch`, and only afterwards is the node added to a layer, because `born` is what
 * creates it. Each frame `update` steps every projectile and takes the dead ones off the scene and
 * out of the table.
 */
#include "units/projectiles/BulletController.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "units/projectiles/EmitterBallBullet.h"
#include "units/projectiles/FireRainBullet.h"
#include "units/projectiles/Missiles.h"

using namespace engine;

namespace {

constexpr int kIntroZ = 5;

bool fliesAboveTheMap(const Bullet& bullet) {
    return bullet.getName() == MissileBullet::kName || bullet.getName() == FireRainBullet::kName;
}

} // namespace

Bullet* BulletController::produceBullet(const std::string& name, Vec2 from, Vec2 to, int style, float flyTime) {
    Bullet* bullet = UnitFactory::getInstance()->createBullet(name);
    if (!bullet) return nullptr;
    bullet->setStyle(style);
    // Set before the launch, since `born` may work out its arc from it.
    if (flyTime != kDefaultFlyTime) bullet->setFlyTime(flyTime);
    launch(*bullet, from, to);
    if (fliesAboveTheMap(*bullet)) {
        battle::overlayLayer()->addChild(bullet->getNode(), kOverlayBulletZ);
    } else {
        battle::unitLayer()->addChild(bullet->getNode(), kBulletZ);
    }
    return bullet;
}

void BulletController::addBullet(Bullet* bullet, Vec2 from, Vec2 to) {
    if (!bullet) return;
    launch(*bullet, from, to);
    // An emitter ball goes above the map only when it is launched here; `produceBullet` puts it on
    // the unit layer.
    if (!fliesAboveTheMap(*bullet) && bullet->getName() != EmitterBallBullet::kName) {
        battle::unitLayer()->addChild(bullet->getNode(), kBulletZ);
    } else if (BattleMgr::getInstance()->getIsFirstPlayAnimation()) {
        battle::scene().addChild(bullet->getNode(), kIntroZ);
    } else {
        battle::overlayLayer()->addChild(bullet->getNode(), kOverlayBulletZ);
    }
}

// The points come before `born`, which reads them for the starting position and velocity.
void BulletController::launch(Bullet& bullet, Vec2 from, Vec2 to) {
    bullet.setSrcPos(from);
    bullet.setDestPos(to);
    bullet.born();
    bullets_.insert(bullet.getID(), &bullet);
}

void BulletController::update(float dt) {
    for (Bullet* bullet : bullets_) {
        bullet->update(dt);
        if (!bullet->isDead()) continue;
        // The node goes first: after the erase the table no longer holds the projectile, so it
        // must not be used.
        bullet->removeNode();
        bullets_.erase(bullet->getID());
    }
}
