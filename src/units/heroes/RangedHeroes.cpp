/*
 * Supplies the attacks of the shooting heroes: each finds its target, works out a launch point
 * and, where the shot needs one, an aim point, then fires a bullet that carries its attack
 * strength. A shot without a target returns false and fires nothing. Two-stance heroes pick their
 * animation by isCloseFighting_, and casters leave the choice of bolt to castAt. Skills that
 * afflict the victim hang on the bolt as a callback, so their chance is rolled at the hit and not
 * at the launch.
 */
#include "units/heroes/RangedHeroes.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/AudioResConfig.h"
#include "skills/hero/ShotSkills.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/ArcherBullet.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/GrenadierBullet.h"
#include "units/projectiles/GunBullet.h"
#include "units/projectiles/MagicBullet.h"

using namespace engine;

namespace {

/// Gives the caster's skill of that name its chance against whoever the bolt hits.
Bullet::HitCallback afflictOnHit(const Unit& caster, const char* skillName) {
    // Keeps the caster's id rather than a pointer, since the caster may be gone when the bolt
    // lands. The skill name is kept as a bare pointer, so it must outlive the bolt, as a string
    // literal does.
    return [casterId = caster.getID(), skillName](int victimId, Vec2) {
        const Role* shooter = battle::role(casterId);
        // A missing shooter and a failed roll both end in null, and the hit then has no extra
        // effect.
        if (auto* skill = shooter ? shooter->rollSkill<AfflictingShot>(skillName) : nullptr) {
            skill->setEId(victimId);
            skill->manualTriggle();
        }
    };
}

} // namespace

void TwoStanceHero::setRoleState(RoleState state) {
    // The cached animation is dropped and fetched again before the state changes, because the
    // stance may have switched since it was made.
    if (hasRange() && getRoleState() == RoleState::Attacking) {
        attackAnim_.reset();
        getAttackAnim();
    }
    LongRangeHero::setRoleState(state);
}

// A Lancer gets "Lancer_side_attack2" for a shot, but in a close fight its empty key falls through
// to the prototype's animation.
std::string TwoStanceHero::getDefaultAttackAnimKey() const {
    const std::string_view key = isCloseFighting_ ? closeKey_ : rangedKey_;
    return key.empty() ? LongRangeHero::getDefaultAttackAnimKey() : std::string(key);
}

bool Caster::attack() {
    const Role* target = faceTarget();
    if (!target) return false;
    corvane::playEffect(isCloseFighting_ ? "atk_Wizard_close" : "atk_Wizard_range");
    if (isCloseFighting_) return Role::attack();
    castAt(*target);
    return true;
}

// The bolt gets an empty aim point, since it homes. It is returned so that castAt can still set
// its speed or hit callback.
MagicBullet* Caster::fireBolt(Vec2 pixels, int style) const {
    auto* bolt = battle::bullets().produceBullet<MagicBullet>(launchPoint(pixels), {}, style);
    bolt->armFrom(*this);
    return bolt;
}

void Priest::castAt(const Role& target) {
    MagicBullet* bolt = fireBolt(bonePosition(node_, "shoot"), MagicBullet::kBright);
    bolt->setOriginSpeed(100);
    // The cast also filters by type: a target that isn't an Enemy gets a plain bolt, just as a
    // boss does.
    if (const auto* enemy = dynamic_cast<const Enemy*>(&target); enemy && !enemy->isBoss()) {
        bolt->setHitCallback(afflictOnHit(*this, "StunAttack"));
    }
}

void Wizard::castAt(const Role&) {
    fireBolt(bonePosition(node_, "effect") / 2, MagicBullet::kWizard)->setHitCallback(afflictOnHit(*this, "imprison"));
    // This effect appears at the wizard's own feet with every cast, whether or not the imprison
    // roll succeeds later.
    flipNode(dynamic_cast<SkeletonAnimation*>(addAutoRemoveAnimation("imprisoned", getFootPoint())), isFlippedX());
}

bool Lancer::attack() {
    const Role* target = faceTarget();
    if (!target) return false;
    const Vec2 from = launchPoint({-19, 23});
    const Vec2 aim = ArcherBullet::leadAim(*target);
    corvane::playEffect("atk_Lancer_range");
    Node* spear = ArcherBullet::throwSpear(*this, "Lancer/lancer_weapon.png", from, aim)->getNode();
    // Turned to fly left, the picture would be upside down, so it is mirrored across its length. A
    // throw from x = 200 to x = 150 is such a case.
    if (from.x > aim.x) spear->setScaleY(-spear->getScaleY());
    return true;
}

bool Lv3Warrior::attack() {
    // Close fighting is left to Role before any target is sought here; only the bow shot needs an
    // aim point.
    if (isCloseFighting_) return Role::attack();
    const Role* target = faceTarget();
    if (!target) return false;
    const Vec2 from = launchPoint({-15, 18});
    const Vec2 aim = ArcherBullet::leadAim(*target);
    battle::bullets()
        .produceBullet<ArcherBullet>(from, aim, 0, ArcherBullet::flyTimeBetween(from, aim))
        ->armFrom(*this);
    corvane::playEffect("atk_lv3Warrior_arrow");
    return true;
}

bool BombMan::attack() {
    const Role* target = faceTarget();
    if (!target) return false;
    // The grenade goes to where the target's feet will be after its flight, if the target keeps
    // its velocity.
    const Vec2 aim = target->getFootPoint() + target->getVelocity() * GrenadierBullet::kFlyTime;
    auto* grenade = battle::bullets().produceBullet<GrenadierBullet>(launchPoint(bonePosition(node_, "shoot")), aim, 1);
    grenade->setPVPFT(getpvpFT());
    grenade->setBaseAttack(getAttack());
    grenade->setDamageRange(40);
    return true;
}

bool FlameSolider::attack() {
    const Role* target = livingTarget();
    if (!target) return false;
    // The muzzle is 8 up and 14 to the side, and the side follows the flip. The hero doesn't turn
    // here; setRoleState faced the target when the attack began.
    const Vec2 muzzle = position_ + roleOffset(Vec2(isFlippedX() ? 14 : -14, 8));
    battle::bullets().produceBullet<GunBullet>(muzzle, target->getStrikePoint())->armFrom(*this);
    AudioResConfig::getInstance()->playRoleAttack(this, false);
    showInFront("gunfire", kEnemyZ);
    return true;
}
