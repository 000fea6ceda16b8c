/*
 * Turns the attacks of three kinds of cannon into bomb shells, all made in fireShell(). The plain
 * and the super cannon share shoot(), where a stun skill may take the place of the shell, while
 * the artillery spreads one attack over three barrels. Each attack() returns false when its target
 * is gone, which tells the base class that the strike was not used.
 */
#include "units/towers/CannonTower.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "skills/tower/CannonShots.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/BombBullet.h"
#include "units/projectiles/BulletController.h"
#include "units/towers/TowerProto.h"

using namespace engine;

void CannonTower::init(const TowerProto& proto, int level) {
    Tower::init(proto, level);
    if (const TowerProperty* property = proto.getProperty(level)) {
        property->extProperty.read("aoeRange", aoeRange_);
    }
}

bool CannonTower::findEnemy(Vec2 center, float radius) {
    return lockEnemy(center, radius, EnemyController::kNearestToExit | EnemyController::kNoAir);
}

bool CannonTower::attack() { return shoot(BombBullet::kCannon, 0.9f); }

bool CannonTower::shoot(int style, float flashScale) {
    const Enemy* enemy = target();
    if (!enemy) return false;
    if (auto* stunShell = rollSkill<StunMoment>("stunMoment")) {
        stunShell->manualTriggle();
    } else {
        // Minimum and maximum damage are set to the same figure, so an ordinary shell has no
        // spread between them.
        fireShell(muzzle(), BombBullet::leadAim(*enemy), style, getAttack(), flashScale)->setMinDamage(getAttack());
    }
    return true;
}

BombBullet* CannonTower::fireShell(Vec2 from, Vec2 to, int style, float damage, float flashScale) const {
    auto* shell = battle::bullets().produceBullet<BombBullet>(from, to, style);
    shell->setPVPFT(getpvpFT());
    shell->setMaxDamage(damage);
    shell->setDamageRange(aoeRange_);
    corvane::playEffect("atk_cannon");
    rescale(addAutoRemoveAnimation("cannon_attack", from), flashScale);
    return shell;
}

bool SuperCannon::attack() {
    if (!target()) return false;
    // The order is a priority: when both bombs are ready, burnBomb goes first and the other waits
    // for a later attack.
    for (const char* name : {"burnBomb", "spwanBomb"}) {
        if (auto* bomb = getEnabledSkill<ManualTriggleSkill>(name); bomb && bomb->getIsReady()) {
            bomb->manualTriggle();
            return true;
        }
    }
    return shoot(getLevel() == 1 ? BombBullet::kSuperCannon : BombBullet::kHeavySuperCannon, 1);
}

void Artillery::init(const TowerProto& proto, int level) {
    CannonTower::init(proto, level);
    const TowerProperty* property = proto.getProperty(level);
    if (!property) return;
    const auto readBarrel = [&](const char* key, Vec2& barrel) {
        // The value is read into a local first, so a level without the key leaves the barrel where
        // it was.
        if (Vec2 pixels; property->extProperty.read(key, pixels)) barrel = towerOffset(pixels);
    };
    readBarrel("attOffset2", secondBarrel_);
    readBarrel("attOffset3", thirdBarrel_);
}

bool Artillery::attack() {
    const Enemy* enemy = target();
    if (!enemy) return false;
    // An attack of 90 gives three shells of 30. The damage is captured now, so all three carry the
    // same figure even if a boost ends between them.
    const auto fire = [this, damage = getAttack() / 3,
                       style = getLevel() == 1 ? BombBullet::kArtillery : BombBullet::kHeavyArtillery](
                          Vec2 barrel, Vec2 aim) { fireShell(position_ + barrel, aim, style, damage, 0.75f); };
    const auto fireLater = [&](int frames, Vec2 barrel, Vec2 aim) {
        // The callback runs after attack() has returned, so it holds copies of `fire`, `barrel`
        // and `aim` instead of references to locals.
        runOnBattleClock(node_, sequence(delay(frames * getAttackAnimTimePerFrame()),
                                         call(whileAlive(this, [=] { fire(barrel, aim); }))));
    };

    const Vec2 aim = aimAt(*enemy);
    fire(attOffset_, aim);

    auto others = otherEnemiesInRange();
    std::erase_if(others, std::mem_fn(&Enemy::isFlying));
    // Scatters a shell that has no enemy of its own. For an aim of (100, 200) and a leftmost of
    // 10, the roll is added to (110, 185).
    const auto beside = [aim](int leftmost, int choices) {
        return aim + Vec2(leftmost, -15) + battle::rollPoint(choices, 31);
    };
    fireLater(1, secondBarrel_, others.empty() ? beside(10, 6) : aimAt(*others[0]));
    // With two other enemies, each later barrel gets one. With one, the third shell scatters
    // widely around the first aim; with none, the second and third scatter on either side of it.
    fireLater(3, thirdBarrel_, others.size() > 1 ? aimAt(*others[1]) : beside(-15, others.empty() ? 6 : 31));
    return true;
}

Vec2 Artillery::aimAt(const Unit& enemy) const {
    const Vec2 aim = BombBullet::leadAim(enemy);
    // Leading a target can put the aim out of reach, so it is pulled back along the same line.
    // With a range of 200 the limit is 220, and an aim 300 away becomes one 220 away.
    const float reach = getAttackRange() * 1.1f;
    return aim.distance(position_) > reach ? position_ + (aim - position_).normalized() * reach : aim;
}
