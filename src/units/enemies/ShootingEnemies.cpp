/*
 * Supplies the attacks of the ranged enemies. An attack first turns to the target and gives up
 * with false if there is none, then works out a launch point and produces a projectile. Apart from
 * the witch's bolt, shots are aimed through leadAim and not simply at the hero's position. BombCar
 * sets the figures of its stone one by one, where the arrows and bolts take theirs through
 * armFrom.
 */
#include "units/enemies/ShootingEnemies.h"

#include "battle/BattleAccess.h"
#include "battle/map/MapController.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/AudioResConfig.h"
#include "units/enemies/EnemyProto.h"
#include "units/projectiles/ArcherBullet.h"
#include "units/projectiles/BombBullet.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/MagicBullet.h"

using namespace engine;

namespace {

// The stored offset is meant for a shooter that faces left: an x of -20 stays -20 there and
// becomes 20 when it faces right.
Vec2 attackOrigin(const Role& shooter) {
    const Vec2 offset = shooter.getAttOffset();
    const bool facesRight = shooter.getRoleOrientation() == RoleOrientation::Right;
    return shooter.getFootPoint() + Vec2(facesRight ? -offset.x : offset.x, offset.y);
}

} // namespace

void BombCar::init(const EnemyProto& proto, const EnemyInfo& info) {
    LongRangeEnemy::init(proto, info);
    proto.extProperty.read("aoeRange", aoeRange_);
}

bool BombCar::attack() {
    // LongRangeEnemy::checkEnemy turns down a walking hero and one that can't be kept in range. It
    // also vouches for a living target, which is why the result of faceTarget isn't tested here.
    if (!checkEnemy()) return false;
    const Role* hero = faceTarget();
    // The lead may fall on a spot that can't be reached; the stone then goes to the hero's feet
    // instead.
    const Vec2 ahead = BombBullet::leadAim(*hero);
    auto* stone = battle::bullets().produceBullet<BombBullet>(
        launchPoint({9, 38}), battle::map().isReachable(ahead) ? ahead : hero->getFootPoint(), BombBullet::kStone);
    stone->setAoeDamageType(AoeDamageType::Heroes);
    // Equal limits leave no spread between highest and lowest damage.
    stone->setMaxDamage(getAttack());
    stone->setMinDamage(getAttack());
    stone->setDamageRange(aoeRange_);
    stone->setPVPFT(getpvpFT());
    AudioResConfig::getInstance()->playRoleAttack(this, false);
    return true;
}

bool DemonLord::attack() {
    const Role* hero = faceTarget();
    if (!hero) return false;
    battle::bullets().produceBullet<ArcherBullet>(attackOrigin(*this), ArcherBullet::leadAim(*hero))->armFrom(*this);
    return true;
}

bool DemonWitch::attack() {
    if (!faceTarget()) return false;
    // The bolt homes in on its target, so the aim point is left empty.
    battle::bullets().produceBullet<MagicBullet>(launchPoint({-23, 16}), {}, MagicBullet::kWitch)->armFrom(*this);
    AudioResConfig::getInstance()->playRoleAttack(this, false);
    return true;
}

bool OrcArcher::attack() {
    Role* hero = faceTarget();
    if (!hero) return false;
    const Vec2 from = launchPoint({-17, 17});
    const Vec2 aim = ArcherBullet::leadAim(*hero);
    AudioResConfig::getInstance()->playRoleAttack(this, false);
    // Measured to the aim point, not to where the hero is now. At this distance no arrow is made:
    // the hero is hurt at once, and the hit sound that goes with it is played here.
    if (from.distance(aim) < ArcherBullet::kPointBlank) {
        hero->hurt(getAttack(), HurtType::Bleeding);
        corvane::playEffect("effect_arrow_hit");
    } else {
        battle::bullets().produceBullet<ArcherBullet>(from, aim)->armFrom(*this);
    }
    return true;
}

bool WingRider::attack() {
    const Role* hero = faceTarget();
    if (!hero) return false;
    const Vec2 from = attackOrigin(*this);
    const Vec2 aim = ArcherBullet::leadAim(*hero);
    ArcherBullet* spear = ArcherBullet::throwSpear(*this, "spear.png", from, aim);
    spear->setOriginSpeed(60);
    // Mirrors the picture for a throw to the left. The sign is turned rather than set, so the size
    // is kept: 0.8 becomes -0.8.
    if (from.x > aim.x) spear->getNode()->setScaleX(-spear->getNode()->getScaleX());
    AudioResConfig::getInstance()->playRoleAttack(this, false);
    return true;
}
