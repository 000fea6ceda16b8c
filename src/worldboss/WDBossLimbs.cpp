/*
 * Gives the corners their behaviour in battle and passes their losses to the war's damage total. A
 * leg keeps only health and finds its picture through the boss's id, so hurt tints and the change
 * of skin at death act on a skeleton that the boss owns. A head has a node of its own, with a
 * looping ground effect that must be moved, mirrored and closed along with it. The free functions
 * at the top serve the body too.
 */
#include "worldboss/WDBossLimbs.h"

#include "battle/BattleScene.h"
#include "battle/map/MapLayer.h"
#include "skills/Moves.h"
#include "skills/Skill.h"
#include "units/projectiles/Bullet.h"
#include "units/projectiles/BulletController.h"
#include "worldboss/WDBossMgr.h"

using namespace engine;

namespace {

/// A leg's death brings on the great net, unless that was cast within so many seconds.
constexpr float kNetRest = 30;
constexpr int kBoltStyle = 3;
constexpr float kSplashRange = 30;

} // namespace

void addWarDamage(float damage) {
    auto* war = WDBossMgr::getInstance();
    war->setTotalDamage(war->getTotalDamage() + damage);
}

void fadeLifeBar(const Role& role, bool shown) {
    for (Sprite* bar : {role.getLifebarBg(), role.getLifebar()}) {
        if (bar) bar->setOpacity(shown ? 255 : 0);
    }
}

void shakeMap(float duration, float interval, int amplitudeX, int amplitudeY) {
    battle::scene().getMapLayer()->shake(duration, interval, amplitudeX, amplitudeY);
}

void WDBossLimb::hurt(float damage, HurtType type, HurtBy by, int attackerId) {
    const float before = getHPLeft();
    Enemy::hurt(damage, type, by, attackerId);
    // Counts the health really lost rather than the damage asked for, so whatever the base method
    // makes of the blow is included.
    addWarDamage(before - getHPLeft());
}

void WDBossLeg::born() {
    Enemy::born();
    hurtFlashEnabled_ = true;
}

std::optional<Corner> WDBossLeg::cornerOn(const WDBoss& boss) const {
    for (const Corner corner : kCorners) {
        if (boss.getLeg(corner) == this) return corner;
    }
    return {};
}

SkeletonAnimation* WDBossLeg::getAnimateNode() const {
    // Looked up on every call, so the result is null once the boss, or this leg's place on it,
    // can't be found.
    const WDBoss* boss = WDBoss::find(wdBossId);
    const auto corner = boss ? cornerOn(*boss) : std::nullopt;
    return corner ? boss->getLegNode(*corner) : nullptr;
}

void WDBossLeg::addHurtShader() {
    Node* skeleton = getAnimateNode();
    if (!hurtFlashEnabled_ || flashing_ || !skeleton) return;
    flashing_ = true;
    showHurtTint(skeleton, true);
    // Tints for 0.15 seconds and then rests for 0.5, during which further blows start no new
    // flash. The sequence runs on the boss's skeleton, which may outlast the leg, hence the guard
    // around the last step.
    runOnBattleClock(skeleton, sequence(delay(0.15f), call([](Node* node) { showHurtTint(node, false); }), delay(0.5f),
                                        call(whileAlive(this, [this] { flashing_ = false; }))));
}

void WDBossLeg::die() {
    Enemy::die();
    const WDBoss* boss = WDBoss::find(wdBossId);
    if (!boss) return;
    if (SkeletonAnimation* skeleton = getAnimateNode()) {
        skeleton->setSkin("2");
        Effect::flash("wdboss_leg_die", position_);
    }
    auto* net = boss->getEnabledSkill<Skill>("WDBossForbid");
    // At 31 seconds the net's clock jumps to its full cooldown; at 30 or less it is left alone.
    if (net && net->getElapsed() > kNetRest) net->setElapsed(net->getCoolDown());
    shakeMap(0.5f, 0.03f, 4, 3);
}

void WDBossHead::born() {
    Enemy::born();
    walkSkeleton = Effect("wurm_walk");
    walkSkeleton.scaled(1.5f * artScale()).at(getFootPoint(), kEnemyZ).mirrored(isFlippedX()).loop();
    if (walkSkeleton) walkSkeleton.node()->setSortOffset(-1);
}

void WDBossHead::update(float dt) {
    Enemy::update(dt);
    walkSkeleton.moveTo(getFootPoint());
}

// The art faces right, so the node's flip means the opposite of what it does for other roles.
bool WDBossHead::isFlippedX() const { return node_ && !isNodeFlipped(node_); }

void WDBossHead::setFlippedX(bool flipped) {
    flipNode(node_, !flipped);
    walkSkeleton.mirrored(isFlippedX());
}

bool WDBossHead::attack() {
    if (!heroById(eId_) || !faceTarget()) return false;
    const Vec2 mouth = bonePosition(node_, "shoot");
    Bullet* bolt = battle::bullets().produceBullet("magicBullet", launchPoint({-mouth.x, mouth.y}), {}, kBoltStyle);
    // A missing bolt still counts as an attack made; only a missing or unfaced target returns
    // false.
    if (!bolt) return true;
    bolt->setBaseAttack(getAttack());
    bolt->setEId(eId_);
    // Splash is fixed at launch and captured by value, so the callback needs nothing from the
    // head. An attack of 25.8 is cut to 25 and gives 12.5.
    bolt->setHitCallback([splash = static_cast<int>(getAttack()) * 0.5f](int targetId, Vec2 point) {
        for (Hero* hero : heroesAround(point, kSplashRange, Hidden::Included, PVPFaction::None)) {
            if (hero->getID() != targetId) hero->hurt(splash);
        }
    });
    return true;
}

void WDBossHead::useSkillOnce(const std::string& key, float interval, float timeScale) {
    Enemy::useSkillOnce(key, interval, timeScale);
    if (key == kBackAnimation) walkSkeleton.close("disappear");
}

void WDBossHead::removeNode() {
    Enemy::removeNode();
    walkSkeleton.close("disappear");
}
