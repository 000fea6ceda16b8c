/*
 * Carries a role from a wound to death and, where it can be reborn, back to standing. hurt()
 * lowers the hit points and settles deathType_, which the later steps read to choose sounds,
 * effects and remains. die() sets the state to Dying, stepDying() plays the fall or shows an
 * effect, and enterDead() leaves a corpse, hides the body or starts the wait that stepDead()
 * counts down. The role's node may be gone by then, so the later steps test it or work on a
 * picture of their own.
 */
#include "battle/Role.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/EffectAdapter.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "equipment/EquipmentAdapter.h"
#include "framework/AnimationProto.h"
#include "framework/AudioMgr.h"
#include "framework/AudioResConfig.h"
#include "framework/Log.h"
#include "pets/PetSystem.h"
#include "skills/BufferController.h"
#include "skills/buffers/SpeedBuffers.h"
#include "skills/hero/BlowSkills.h"
#include "tasks/AchievementAdapter.h"
#include "tasks/DailyTaskMgr.h"

// A role's wounds, its death and what it leaves behind, and its rebirth.

using namespace engine;
using corvane::cvlog;

namespace {

// Percent. Armor above this counts as 80, so a hit keeps at least a fifth of its damage however
// much armor is stacked.
constexpr float kMaxArmor = 80;
/// How long a corpse and a blood stain lie before they fade, and how long they fade for.
constexpr float kCorpseSeconds = 1, kCorpseFadeSeconds = 2.5f;
constexpr float kBloodSeconds = 2, kBloodFadeSeconds = 5;

// Matches the whole name, case included. These roles do not burst when an explosion kills them,
// though a flying one can still get the air explosion.
bool hasNoFlesh(std::string_view name) {
    constexpr std::string_view kFleshless[] = {"BombCar", "Skeleton_Warrior", "Hopper2"};
    return std::ranges::find(kFleshless, name) != std::end(kFleshless);
}

Action* lingerAndBlink() { return sequence(delay(kCorpseSeconds), blink(0.5f, 3)); }

} // namespace

void Role::hurt(float damage, HurtType type, HurtBy by, int attackerId) {
    if (getInvincible()) return;
    if (isEnemy()) damage *= BattleMgr::getInstance()->getDamageFactor();
    // Reset before the checks below, so a hit that they drop still restarts this time, while a hit
    // on an invincible role does not.
    noneHurtTimeElapsed_ = 0;
    if (!isInPlay() || state_ == RoleState::Dying || damage <= 0 || getHPLeft() < kFatalHP) return;
    addHurtShader();
    // With 100 damage, a weakened factor of 0.2 and 90 armor, the armor counts as 80 and the hit
    // does 100 * 1.2 * 0.2 = 24. A piercing hit skips both factors and stays at 100.
    if (type != HurtType::Piercing) damage *= (1 + getWeakenedFactor()) * (1 - std::min(getArmor(), kMaxArmor) / 100);
    if (type == HurtType::Weapon && defendsAgainst(damage, attackerId)) return;

    setHPLeft(std::max(getHPLeft() - damage, 0.0f));
    showLifeBar(true);
    updateLifeBar();
    if (type == HurtType::Weapon) EffectAdapter::addUnitHitEffect(this, attackerId);
    if (type == HurtType::Bleeding) EffectAdapter::addUnitHurtEffect(this);
    // The kind of the fatal hit is known only here, so the death type is fixed now and kept for
    // die() and stepDying(). A role that splits keeps the type it had. die() is not called from
    // here.
    if (isEnemy() && getHPLeft() <= kFatalHP) {
        if (!splitsOnDeath()) chooseDeathType(type);
        AchievementAdapter::enemyKilledBy(this, by);
    }
}

// Returns true only for a dodge, and hurt() then drops the hit. The blade answers with the
// attacker and the damage already reduced by armor, but the hit still lands. Dodge is tried first,
// so a dodged hit never sets off the blade.
bool Role::defendsAgainst(float damage, int attackerId) {
    if (auto* dodge = rollSkill<Dodge>("dodge")) {
        dodge->manualTriggle();
        return true;
    }
    if (auto* blade = getEnabledSkill<Blade>("blade")) {
        blade->setEId(attackerId);
        blade->setOriginDamage(damage);
        blade->manualTriggle();
    }
    return false;
}

// The order of the tests matters. An explosion bursts an ordinary role with flesh, flying or not;
// a boss or fleshless role gets the air explosion if it flies and otherwise keeps its type. Bosses
// of level 2 and above do not vanish.
void Role::chooseDeathType(HurtType type) {
    if (type == HurtType::Explosive && !isBoss() && !hasNoFlesh(name_)) {
        deathType_ = DeathType::BodyExplosion;
    } else if (type == HurtType::Explosive && isFlying()) {
        deathType_ = DeathType::AirExplosion;
    } else if (type == HurtType::Vanishing && getBossLevel() < 2) {
        deathType_ = DeathType::Vanish;
    }
}

void Role::recover(float amount) {
    if (state_ == RoleState::Dying || amount <= 0) return;
    setHPLeft(std::min(getHPLeft() + amount, getHP()));
    showLifeBar(true);
    updateLifeBar();
}

void Role::die() {
    cvlog("Role::die --> %s", name_);
    Unit::die();
    showLifeBar(false);
    // Some hit points may be left at this moment, and leavesCorpse() asks for none, so they are
    // cleared here.
    setHPLeft(0);
    updateLifeBar();
    setRoleState(RoleState::Dying);
    if (isEnemy() && !BattleMgr::getInstance()->getIsFirstPlayAnimation()) reportEnemyDeath();
    if (deathType_ == DeathType::Normal) AudioResConfig::getInstance()->playRoleDie(this);
    battle::buffers().removeAllBuffersFromTarget(getID());
}

// In PVP, equipment and pets hear nothing, and the death of a Red unit does not count for the
// daily task either.
void Role::reportEnemyDeath() {
    AchievementAdapter::enemyDie(this);
    if (!battle::isPVP()) {
        EquipmentAdapter::enemyDie(this);
        PetSystem::getInstance()->enemyDie(this);
    } else if (getpvpFT() == PVPFaction::Red) {
        return;
    }
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kKill, 1, name_);
}

void Role::stepDying(float dt) {
    // While there is a fall animation each step only advances it and returns. The effects and the
    // change to Dead below serve roles that have none.
    if (Action* fall = getDieAnim()) return playOnBody(fall, dt);
    const Role* enemy = isEnemy() ? this : nullptr;
    if (deathType_ == DeathType::BodyExplosion) {
        EffectAdapter::addDeathBodyExplosionEffect(enemy);
        addBloodDecal();
    } else if (deathType_ == DeathType::AirExplosion) {
        EffectAdapter::addDeathBodyExplosion_AirEffect(enemy);
        // Any flier not caught above comes here, whatever its type, and leaves blood unless it was
        // made to vanish.
        addBloodDecal();
    } else if (deathType_ == DeathType::Vanish || isFlying()) {
        EffectAdapter::addDeathDisappearEffect(enemy);
        if (deathType_ != DeathType::Vanish) addBloodDecal();
    } else if (deathType_ == DeathType::Phantom) {
        addAutoRemoveAnimation("phantom_birth", position_);
    }
    setRoleState(RoleState::Dead);
}

void Role::addBloodDecal() {
    // Looked up by name at the moment of death because the tables can be reloaded during a battle.
    // A name that is no longer found leaves no stain.
    const RoleProto* proto = UnitFactory::getInstance()->getRoleProto(name_);
    if (!proto || !proto->bloodstain || deathType_ == DeathType::NoRemains) return;
    Sprite* decal = makePicture("blood_decal.png");
    addToUnitLayer(decal, position_ + (isFlippedX() ? -dieOffset_ : dieOffset_), kGroundZ);
    runOnBattleClock(decal, sequence(delay(kBloodSeconds), fadeOut(kBloodFadeSeconds), removeSelf()));
}

void Role::enterDead() {
    showLifeBar(false);
    releaseLockedEnemy();
    battle::buffers().removeAllBuffersFromTarget(getID());
    // Tested before the corpse, so a role that will return never gets one.
    if (rebornCD_ > 0) return awaitRebirth();
    if (!node_) return;
    if (leavesCorpse()) {
        leaveCorpse();
    } else {
        node_->setVisible(false);
    }
}

bool Role::leavesCorpse() {
    return dead_ && getHPLeft() <= 0 && deathType_ != DeathType::NoRemains && getDieAnim() && !splitsOnDeath();
}

// Frame animations leave a separate picture of the last fall frame, which lies for 1 second, fades
// for 2.5 and removes itself, while the role's own node is only hidden.
void Role::leaveCorpse() {
    const AnimationProto* fall = UnitFactory::getInstance()->getAnimationProto(animationKeys().die);
    if (fall && !fall->frames.empty()) {
        Sprite* corpse = makePicture(fall->frames.back());
        corpse->setFlippedX(isFlippedX());
        corpse->setScale(node_->getScale());
        corpse->setPosition(node_->getPosition());
        battle::unitLayer()->addChild(corpse, kCorpseZ);
        runOnBattleClock(corpse, sequence(delay(kCorpseSeconds), fadeOut(kCorpseFadeSeconds), removeSelf()));
        node_->setVisible(false);
    } else if (useSpineAnimation_) {
        // The role gives up its node here, so removeNode() finds nothing to take away and the body
        // can finish blinking without it. The local reference keeps the node alive until this
        // method returns.
        const RefPtr<Node> body = std::exchange(node_, nullptr);
        if (name_ == "WDBoss") return body->removeFromParent();
        runOnBattleClock(body, sequence(lingerAndBlink(), removeSelf()));
    }
}

void Role::awaitRebirth() {
    rebornCDLeft_ = rebornCD_;
    if (!useSpineAnimation_) return;
    // Wrapped in whileAlive because the call captures this and runs only after the blink, about
    // 1.5 seconds later. A role without remains skips the blink.
    runOnBattleClock(node_, sequence(deathType_ == DeathType::NoRemains ? nullptr : lingerAndBlink(),
                                     call(whileAlive(this, [this] { placeTombstone(); }))));
}

void Role::placeTombstone() {
    if (node_) node_->setVisible(false);
    tombstone_ = makePicture("tombstone.png");
    tombstone_->setAnchorPoint({0.5, 0.3529412});
    addToUnitLayer(tombstone_, position_, kHeroZ);
}

void Role::removeTombstone() {
    if (tombstone_) tombstone_->removeFromParent();
    tombstone_ = nullptr;
}

void Role::stepDead(float dt) {
    // Fires on the one step that crosses zero: with 0.01 left and a dt of 0.016, before is 0.01
    // and the rest is -0.006. Later steps find before negative and do nothing.
    const float before = std::exchange(rebornCDLeft_, rebornCDLeft_ - dt);
    if (dead_ && before > 0 && rebornCDLeft_ <= 0) beginRebirth();
}

void Role::beginRebirth() {
    const auto light = makeSkeletonEffect("rebirth");
    if (!light) return reborn();
    if (tombstone_) tombstone_->setVisible(false);
    addInFront(light.node, kHeroZ);
    light.playOnce();
    // Captures the id and looks the role up again, since it may have left the battle by the key
    // frame.
    runAfterBattleDelay(light.action->getKeyFrameTime(), call([id = getID()] {
                            // A revival cast while the light shows starts a second rebirth.
                            if (Role* role = battle::role(id); role && role->isDead()) role->reborn();
                        }));
}

void Role::reborn() {
    dead_ = false;
    if (node_) {
        node_->setLocalZOrder(kHeroZ);
        // Also ends a blink still running from awaitRebirth(), which would otherwise hide the
        // living role and put up a tombstone.
        node_->stopAllActions();
        node_->setVisible(true);
    }
    // The percentage holds for one rebirth. With 200 hit points and 50 percent the role returns
    // with 100, and the next rebirth is full again unless the value is set anew.
    setHPLeft(getHP() * std::exchange(rebornHpPercent_, 100) / 100);
    updateLifeBar();
    removeTombstone();
    refreshSkills();
    velocity_ = {};
    state_ = RoleState::Standing;
    stop(standAnim_.peek());
    restoreIdleFrame();
    corvane::playEffect("reborn_" + name_);
    Stun::create(0.3f, Stun::kHeldPercent)->applyTo(getID());
    // Comes last so that Born replaces the Standing set above when there is an animation for it.
    if (getBornAnim()) setRoleState(RoleState::Born);
}
