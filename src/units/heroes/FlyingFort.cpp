/*
 * Fires volleys of four missiles and keeps a standing fort supplied with targets. While it stands,
 * update runs the skills and the animation, waits for the next attack, and looks for another enemy
 * once the current one is dead or hiding. attack puts origin, damage and target ids into a Volley
 * that is copied into the delayed calls, so the late shots use the figures of the moment of
 * attack.
 */
#include "units/heroes/FlyingFort.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/RoleProto.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "skills/hero/BlowSkills.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/Missiles.h"

using namespace engine;
using corvane::cvlog;

namespace {

constexpr int kVolleySize = 4;
constexpr char kLaunchSound[] = "effect_flyingfort";

struct Launcher {
    Vec2 offset; ///< art pixels
    int z;
};

// The lower pair comes first and so fires at once; it has the higher z, 11 against 9.
constexpr Launcher kLaunchers[kVolleySize] = {{{-14, 38}, 11}, {{14, 38}, 11}, {{-14, 47}, 9}, {{14, 47}, 9}};

struct Volley {
    void fire(int index) const {
        // Looked up only when the shot is due, since the target may have gone during the delay;
        // that missile is then dropped.
        const Unit* target = battle::unit(targetIds[index]);
        if (!target) return;
        const Launcher& launcher = kLaunchers[index];
        auto* missile = battle::bullets().produceBullet<Missile>(origin + roleOffset(launcher.offset),
                                                                 target->getPosition(), critical ? 1 : 0);
        missile->setPVPFT(side);
        // The damage is that of the whole volley, critical bonus included: 100 makes 25 for each
        // missile.
        missile->setBaseAttack(damage / kVolleySize);
        missile->setEId(target->getID());
        missile->setZOrder(launcher.z);
    }

    Vec2 origin;
    PVPFaction side;
    float damage;
    bool critical = false;
    std::array<int, kVolleySize> targetIds = {};
};

} // namespace

void FlyingFort::born() {
    LongRangeHero::born();
    getLifebar()->setOpacity(0);
    getLifebarBg()->setOpacity(0);
}

void FlyingFort::update(float dt) {
    // Calls Hero directly and so passes over whatever LongRangeHero does in its update.
    if (getRoleState() != RoleState::Standing) return Hero::update(dt);
    updateSkills(dt * haste());
    playOnBody(getStandAnim(), dt * haste());
    if (eId_ != kNoUnit) {
        // While this holds, the target isn't examined; otherwise a lost one is released and the
        // search below follows in the same frame.
        if (awaitAttack(dt)) return;
        if (const Role* target = livingTarget(); target && !target->getHiding()) return;
        releaseLockedEnemy();
        if (getID() == kFirstHeroId) cvlog("ooooooooooooo---> hero's fighting enemy is dead or hiding");
    }
    findEnemy(guardPoint(), getAttackRange());
}

bool FlyingFort::attack() {
    Volley volley{position_, getpvpFT(), getAttack()};
    const auto enemies = battle::enemies().searchEnemiesInRange(position_, getAttackRange(), false, getpvpFT());
    // Slots without an enemy of their own fall back on the current target: with two enemies found,
    // missiles 2 and 3 go to eId_.
    for (int i = 0; i < kVolleySize; ++i) volley.targetIds[i] = i < std::ssize(enemies) ? enemies[i]->getID() : eId_;
    if (auto* crit = rollSkill<CritHit>("critHit")) {
        crit->setEId(eId_);
        volley.damage = crit->getFinalDamage(volley.damage);
        volley.critical = true;
    }

    volley.fire(0);
    volley.fire(1);
    corvane::playEffect(kLaunchSound);
    // Draws from 0 to 20 give a delay of 0.125 to 0.175 seconds here and 0.2 to 0.25 below, so the
    // fourth missile can't overtake the third. Only the third brings another launch sound.
    runOnBattleClock(node_, sequence(delay((battle::roll(21) + 50) / 400.0f), call([volley] { volley.fire(2); }),
                                     soundAction(kLaunchSound)));
    runOnBattleClock(node_, sequence(delay((battle::roll(21) + 80) / 400.0f), call([volley] { volley.fire(3); })));
    return true;
}

Action* FlyingFort::getStandAnim() {
    return standAnim_.get(
        [this] { return looped(loadAction(speedAttack_ ? "bunk_d2_speed_attack" : animationKeys().stand)); });
}

void FlyingFort::setSpeedAttack(bool fast) {
    // Only a real change drops the kept action, so that getStandAnim loads the other loop;
    // repeating the same value leaves the running animation alone.
    if (std::exchange(speedAttack_, fast) != fast) standAnim_.reset();
}
