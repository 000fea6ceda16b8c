/*
 * Throws a skeleton bucket whose animations set the timing: the tumble gives the length of the
 * flight, the landing gives the delay before the blast. On impact the node is cut loose from the
 * projectile, plays its landing and removes itself, while a copied Blast waits to hurt the
 * enemies.
 */
#include "units/projectiles/BucketBombBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "skills/buffers/ControlBuffers.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/Blast.h"

using namespace engine;

void BucketBombBullet::born() {
    Bullet::born();
    if (const auto bucket = makeSkeletonEffect(style_ != 0 ? "bucketbomb_up_2" : "bucketbomb_up")) {
        bucket.loop();
        node_ = bucket.node;
    }
    // Has to come before the launch, which works out the starting velocity from the fly time.
    flyTime_ = SkAnimate::createFor(node_, dizzyTime_ > 0 ? "tub2" : "tub1")->getDuration();
    launchOnArc();
    placeNode();
}

bool BucketBombBullet::attack() {
    reorder(addAutoRemoveAnimation(dizzyTime_ > 0 ? "bucketbomb_down_2" : "bucketbomb_down", position_), kGroundZ);
    const Blast blast{.center = destPos_,
                      .radius = getDamageRange(),
                      .damage = getBaseAttack(),
                      .coreShare = 0.5f,
                      .rimDamageShare = 0.5f,
                      .ownSide = getpvpFT()};
    // Captures copies, since it runs later than the attack. Flying enemies take the damage but are
    // not dazed.
    const auto goOff = [blast, dizzyTime = dizzyTime_] {
        for (const Enemy* enemy : blast.deal()) {
            if (dizzyTime > 0 && !enemy->isFlying()) Dizzy::create(dizzyTime)->applyTo(enemy->getID());
        }
    };
    runAfterBattleDelay(land(), sequence(call(goOff), finishAction(), soundAction("effect_exp_fireRain")));
    return true;
}

float BucketBombBullet::land() {
    // Emptying `node_` keeps the projectile from touching the bucket afterwards; the local
    // reference holds it until its own action is running.
    const RefPtr<Node> bucket = std::exchange(node_, nullptr);
    if (!bucket) return 0;
    bucket->setLocalZOrder(kHeroZ);
    bucket->stopAllActions();
    auto* landing = SkAnimate::createFor(bucket, dizzyTime_ > 0 ? "skill2" : "skill1");
    runOnBattleClock(bucket, sequence(landing, removeSelf()));
    return landing->getKeyFrameTime();
}
