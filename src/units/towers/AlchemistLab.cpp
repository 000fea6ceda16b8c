/*
 * Throws flasks at where the enemies in range are about to be, unless a skill is ready and takes
 * the turn. `init` reads the slow-down figures of the level, and `throwFlask` hands them to each
 * flask together with its share of the attack and the id of its enemy.
 */
#include "units/towers/AlchemistLab.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "skills/tower/FlaskSkills.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/AlchemistBullet.h"
#include "units/projectiles/BulletController.h"
#include "units/towers/TowerProto.h"

using namespace engine;

namespace {

/// On the lab's right side, in art pixels.
constexpr Vec2 kHighWindow{16, 42};
constexpr Vec2 kLowWindow{13, 18};

// Where the enemy will be in 0.3 seconds at its present velocity: one that walks at 50 is aimed at
// 15 units ahead.
Vec2 predict(const Enemy& enemy) { return enemy.getPosition() + enemy.getVelocity() * 0.3f; }

} // namespace

void AlchemistLab::init(const TowerProto& proto, int level) {
    Tower::init(proto, level);
    const TowerProperty* property = proto.getProperty(level);
    if (!property) return;
    property->extProperty.read("slowDownPercent", percent_);
    property->extProperty.read("slowDownDuration", duration_);
}

bool AlchemistLab::attack() {
    const Enemy* enemy = target();
    if (!enemy) return false;
    if (letSkillAct(*enemy)) return true;

    const Vec2 aim = predict(*enemy);
    if (const auto others = otherEnemiesInRange(); others.empty()) {
        throwFlask(*enemy, aim, position_.x > aim.x);
    } else {
        const Enemy* second = others.front();
        const Vec2 secondAim = predict(*second);
        const bool leftOfSecond = aim.x < secondAim.x;
        throwFlask(leftOfSecond ? *enemy : *second, aim, leftOfSecond);
        throwFlask(leftOfSecond ? *second : *enemy, secondAim, leftOfSecond);
    }
    corvane::playEffect("atk_alchemistLab");
    return true;
}

bool AlchemistLab::letSkillAct(const Enemy& enemy) const {
    // The cloud comes first; against a flying target it is passed over and `midas` may act.
    auto* cloud = getEnabledSkill<PoisionAreaSkill>("poisionArea");
    if (cloud && cloud->getIsReady() && !enemy.isFlying()) {
        cloud->manualTriggle();
        return true;
    }
    auto* midas = getEnabledSkill<Midas>("midas");
    if (!midas || !midas->getIsReady() || !midas->shouldManualTriggle()) return false;
    midas->manualTriggle();
    return true;
}

void AlchemistLab::throwFlask(const Enemy& enemy, Vec2 aim, bool fromLeft) const {
    // An aim point higher than the low window is served by the high one.
    const float heightLine = position_.y + artOffset(kLowWindow).y;
    Vec2 window = aim.y > heightLine ? kHighWindow : kLowWindow;
    // Mirrors the window to the left side: {16, 42} becomes {-16, 42}.
    if (fromLeft) window.x = -window.x;
    auto* flask = battle::bullets().produceBullet<AlchemistBullet>(position_ + artOffset(window), aim);
    // Each flask has half of the attack, a single one too: 40 gives 20.
    flask->setBaseAttack(getAttack() / 2);
    flask->setDuration(duration_);
    flask->setPercent(percent_);
    flask->setEId(enemy.getID());
    flask->setPVPFT(getpvpFT());
}
