/*
 * Three flask skills share one throw: throwFlask creates the bullet and arms it from the lab, and
 * the caller then adds what differs. The real effect sits in the hit callback, which turns the
 * victim to wood, lays a poison cloud or poisons the one that was hit. Units may die while a flask
 * is in the air, so callbacks carry ids and look them up on landing.
 */
#include "skills/tower/FlaskSkills.h"

#include "battle/BattleMgr.h"
#include "skills/Moves.h"
#include "skills/WoodDrop.h"
#include "skills/buffers/DamageOverTime.h"
#include "skills/buffers/HazardAreas.h"
#include "tasks/AchievementAdapter.h"
#include "units/projectiles/AlchemistBullet.h"
#include "units/projectiles/BulletController.h"

using namespace engine;

namespace {

constexpr float kLead = 0.8f;
constexpr int kGreenFlask = 0;
constexpr int kYellowFlask = 1;

/// A flask thrown downwards leaves from behind the lab's roof.
Vec2 throwingPoint(const Unit& lab, Vec2 aim, float scale) {
    const Vec2 foot = lab.getPosition();
    // The sideways shift goes toward the target: a lab at (100, 100) aiming at (60, 50) with scale
    // 1 throws from (88, 115).
    return foot.y > aim.y ? foot + Vec2(foot.x > aim.x ? -12 : 12, 15) * scale : foot;
}

AlchemistBullet* throwFlask(const Unit& lab, Vec2 from, Vec2 aim, int style, float scale) {
    auto* flask = battle::bullets().produceBullet<AlchemistBullet>(from, aim, style);
    // Arms the flask first, so that a caller can still replace single values such as the base
    // attack.
    flask->armFrom(lab);
    if (aim.y > from.y) flask->setOffsetY(44 * scale);
    return flask;
}

// Boss levels 0 and 1 can be turned, 2 and above cannot.
bool canTurnToWood(const Enemy* enemy) { return enemy && enemy->getBossLevel() < 2; }

void turnToWood(Enemy& victim, int wood, PVPFaction side) {
    dropWood(WoodDrop::Transmuted, victim, wood, side);
    // A victim already dead after the drop is not slain or counted a second time.
    if (victim.isDead()) return;
    slay(victim);
    AchievementAdapter::enemyKilledBy(&victim, HurtBy::Poison);
}

/// A third of the radius ahead of a walking victim, so that it has the whole cloud to cross.
Vec2 cloudCenter(const Role* victim, Vec2 hitPoint, float radius) {
    if (!victim) return hitPoint;
    // Speed divides the distance into a lead time: a radius of 90 and a speed of 30 give 1, which
    // puts the center 30 ahead. A standing victim gets no lead, which also avoids dividing by 0.
    return leadFeet(*victim, victim->getSpeed() > 0 ? radius / 3 / victim->getSpeed() : 0);
}

} // namespace

void Midas::init(const PropertyMap& properties) {
    Skill::init(properties);
    goldExt_ = properties.getFloat("goldExt");
}

bool Midas::shouldManualTriggle() { return canTurnToWood(foeOf(owner())); }

void Midas::trigger() {
    const Unit* lab = owner();
    if (!lab) return;
    corvane::playEffect("atk_alchemistLab");
    const Enemy* victim = foeOf(lab);
    if (!victim) return;

    const Vec2 aim = leadBody(*victim, kLead);
    auto* flask = throwFlask(*lab, throwingPoint(*lab, aim, 1), aim, kYellowFlask, 1);
    flask->setDuration(1);
    flask->setPercent(10);
    // goldExt_ is cut to a whole number here, 12.7 to 12.
    flask->setHitCallback(
        [labId = lab->getID(), victimId = victim->getID(), wood = static_cast<int>(goldExt_)](int, Vec2) {
            const Unit* thrower = battle::unit(labId);
            // Checked anew on landing, because the victim may have died or escaped during the
            // flight.
            Enemy* enemy = alive(enemyById(victimId));
            if (thrower && canTurnToWood(enemy) && !enemy->isEscaped()) turnToWood(*enemy, wood, thrower->getpvpFT());
        });
}

std::string Midas::getDesc() const { return describe({{"goldExt", goldExt_}}); }

void PoisionAreaSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePerSecondPT_ = properties.getFloat("damagePerSecondPT", 1);
    percent_ = properties.getFloat("percent");
    duration_ = properties.getFloat("duration");
    aoeRange_ = properties.getFloat("aoeRange");
}

void PoisionAreaSkill::trigger() {
    const Unit* lab = owner();
    const Role* victim = lab ? battle::role(lab->getEId()) : nullptr;
    if (!victim) return;
    const float scale = BattleMgr::s_tower_scale;
    const Vec2 aim = leadBody(*victim, kLead);
    const Vec2 from = throwingPoint(*lab, aim, scale);

    // Fixed at the throw, so a later change of the lab's attack does not reach this cloud.
    const float rate = damagePerSecondPT_ / 100 * lab->getBaseAttack();
    auto* flask = throwFlask(*lab, from, aim, kGreenFlask, scale);
    // Only this flask gets a callback, so one volley leaves one cloud.
    flask->setHitCallback(
        [rate, radius = aoeRange_, duration = duration_, slow = percent_, side = getpvpFT()](int hitId, Vec2 point) {
            auto* cloud = PoisionArea::create(duration, AreaBuffer::kDefaultInterval);
            cloud->setDamagePerSecond(rate);
            cloud->setPercent(slow);
            cloud->setPos(cloudCenter(battle::role(hitId), point, radius));
            cloud->setRange(radius);
            cloud->placeOnMap(side);
            corvane::playEffect("skill_poisionArea");
        });
    // Three more flasks land in a triangle around the aim. They have no attack of their own and
    // merely fill out the volley.
    for (const Vec2 offset : {Vec2(0, 10), Vec2(-8, -8), Vec2(8, -8)}) {
        throwFlask(*lab, from, aim + towerOffset(offset), kGreenFlask, scale)->setBaseAttack(0);
    }
    corvane::playEffect("atk_alchemistLab");
}

std::string PoisionAreaSkill::getDesc() const {
    return describe({{"damagePerSecondPT", damagePerSecondPT_}, {"duration", duration_}, {"slowDownPT", percent_}});
}

void PoisionMultiTargetSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePerSecond_ = properties.getFloat("damagePerSecond", 1);
    duration_ = properties.getFloat("duration");
    range_ = properties.getFloat("range");
}

bool PoisionMultiTargetSkill::shouldAutoTriggle() {
    const auto* tower = alive(dynamic_cast<Tower*>(ableOwner()));
    // Besides a foe, the tower must be idle, so a volley does not cut into another action.
    return hasFoe(tower) && tower->getTowerState() == TowerState::Idle;
}

void PoisionMultiTargetSkill::trigger() {
    Tower* tower = towerById(getTarget());
    if (!tower) return;
    // Both values lose their fraction: a duration of 2.9 becomes 2.
    const auto poison = [duration = static_cast<int>(duration_), rate = static_cast<int>(damagePerSecond_)](int hitId,
                                                                                                            Vec2) {
        if (alive(battle::unit(hitId))) Poision::create(duration, rate)->applyTo(hitId);
    };
    // The enemies are gathered when the cast calls back, not at the trigger, so those that came
    // into range meanwhile get a flask too.
    castDefault(*tower, [poison](Unit& lab) {
        for (const Enemy* enemy :
             enemiesAround(lab.getPosition(), lab.getAttackRange(), Hidden::Skipped, lab.getpvpFT())) {
            // A scale of 0 takes away the extra height that throwFlask gives to upward throws.
            auto* flask = throwFlask(lab, lab.getPosition(), leadBody(*enemy, kLead), kYellowFlask, 0);
            flask->setBaseAttack(enemy->getAttack());
            flask->setDuration(-1);
            // Ties the flask to its own enemy, as several fly at once.
            flask->setEId(enemy->getID());
            flask->setHitCallback(poison);
        }
    });
}
