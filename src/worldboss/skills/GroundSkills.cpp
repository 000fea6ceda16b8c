/*
 * Lets the boss burn, poison, stamp and summon in two stages: shouldAutoTriggle() looks for a
 * reason to act, and trigger() starts an animation whose key frame does the work. Damage and range
 * are worked out in trigger() and captured by value, while victims are sought only at the key
 * frame. Some state passes between the stages: the stamp's check stores the leg that trigger()
 * lifts, its finish can make the next stamp due at once, and the summon uses the count from its
 * last check.
 */
#include "worldboss/skills/GroundSkills.h"

#include "battle/level/EnemyInfo.h"
#include "framework/DebugDraw.h"
#include "framework/Format.h"
#include "framework/Random.h"
#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/DamageOverTime.h"
#include "skills/buffers/HazardAreas.h"
#include "skills/buffers/SpeedBuffers.h"
#include "units/heroes/HeroController.h"
#include "worldboss/WDBossLimbs.h"

using namespace engine;

namespace {

constexpr float kCrazyCoolDownShare = 0.25f;

Vec2 below(const Unit& unit, float shareOfHeight) {
    return unit.getPosition() - Vec2(0, shareOfHeight * unit.getBound().size.height);
}

Vec2 underMouth(const Role& role) {
    const float reach = bonePosition(role.getNode(), "shoot").x;
    return role.getPosition() + roleOffset({role.getRoleOrientation() == RoleOrientation::Right ? reach : -reach, 0});
}

// trigger() lifts the leg and onStompFinished() puts it down, so both need the same id. A leg that
// has died in between is left as it is.
void setLegLifted(int legId, bool lifted) {
    Role* leg = alive(battle::role(legId));
    if (!leg) return;
    leg->setRoleState(lifted ? RoleState::OutOfPlay : RoleState::Standing);
    fadeLifeBar(*leg, !lifted);
}

// Pairs run across the body: losing both upper legs counts, losing the upper and the lower leg of
// one side does not.
bool hasLostPair(const WDBoss& boss) {
    return (!alive(boss.getLeft_up_leg()) && !alive(boss.getRight_up_leg())) ||
           (!alive(boss.getLeft_down_leg()) && !alive(boss.getRight_down_leg()));
}

struct RP {
    int roadIndex;
    int pointIndex;
};
constexpr RP kBroodSpots[] = {{26, 7}, {29, 7}, {32, 8}, {35, 10}};
constexpr int kBroodPerLeg = 4;

void onSideBornEnd(RP spot, Vec2 position) {
    EnemyInfo info;
    info.name = "Hopper2";
    info.roadIndex = spot.roadIndex;
    info.pointIndex = spot.pointIndex;
    info.position = position;
    Enemy* hatchling = battle::enemies().produceEnemy(info);
    if (!hatchling) return;
    hatchling->setTotalMoveDis(150);
    hatchling->setRoadOffset({});
    Stun::create(0.1f, 99)->applyTo(hatchling->getID());
}

// Draws without putting back from a list that holds each spot four times. A count of 8 takes 8 of
// the 16 entries, so one spot can come up again, but at most four times.
void onSpawnKeyFrame(size_t count) {
    std::vector<RP> spots;
    for (int round = 0; round < kBroodPerLeg; ++round) spots.insert(spots.end(), kBroodSpots, std::end(kBroodSpots));
    corvane::makeOrderless(spots, battleRand);
    // Without the limit, a larger count would fill up the list with spots of road 0, point 0.
    spots.resize(std::min(count, spots.size()));
    for (const RP spot : spots) {
        const auto points = roadPoints(spot.roadIndex);
        if (spot.pointIndex >= std::ssize(points)) continue;
        const Vec2 position = points[spot.pointIndex].position + scatter({-10, 10}, {-10, 10});
        Effect::frames("Hopper2_side_born").at(position, kEnemyZ).mirrored(battleRand() % 2 == 0).playOnce([=] {
            onSideBornEnd(spot, position);
        });
    }
}

} // namespace

void WDBossBreath::init(const PropertyMap& properties) {
    Skill::init(properties);
    duration = properties.getFloat("duration", 1);
    properties.read("damagePTPS", damagePTPS);
    properties.read("damageRange", range);
    startHalfReady();
}

std::string WDBossBreath::getDesc() const {
    return "duration:" + corvane::integerToString(static_cast<int>(duration)) +
           " damagePTPS:" + corvane::integerToString(static_cast<int>(damagePTPS));
}

// Only the lower half of the circle counts: a hero above its centre does not set off the fire,
// though trigger() burns those on all sides of its own centre.
bool WDBossFire::shouldAutoTriggle() {
    const WDBoss* caster = readyBoss();
    if (!caster) return false;
    const Vec2 front = below(*caster, 0.2f);
    return std::ranges::any_of(heroesAround(front, range, Hidden::Included, PVPFaction::None),
                               [&](const Hero* hero) { return hero->getPosition().y <= front.y; });
}

void WDBossFire::trigger() {
    Role* caster = ownerRole();
    if (!caster) return;
    corvane::playEffect("BOSS_fire");
    const Vec2 center = caster->getPosition() - artOffset({0, caster->getBound().size.height / 2});
    // Centre, range and heat are fixed here, but a hero who has walked out by the key frame is
    // spared, and one who has walked in burns.
    cast(*caster, [center, range = range, duration = duration, heat = percentOfAttack(*caster, damagePTPS)](Unit&) {
        drawAutoRemoveEllipseOnLayer(center, range, 3);
        for (const Hero* hero : heroesAround(center, range, Hidden::Included, PVPFaction::None))
            Burn::create(duration, heat)->applyTo(hero->getID());
    });
    Effect::flash("wdboss_fire", caster->getPosition());
}

bool WDBossPoision::shouldAutoTriggle() {
    const WDBoss* caster = readyBoss();
    return caster && (hasFoe(caster->getLeft_down_leg()) || hasFoe(caster->getRight_down_leg()) || hasFoe(caster));
}

void WDBossPoision::trigger() {
    Role* caster = ownerRole();
    if (!caster) return;
    corvane::playEffect("BOSS_poision");
    cast(*caster, [center = below(*caster, 0.05f), range = range, duration = duration,
                   venom = percentOfAttack(*caster, damagePTPS)](Unit& unit) {
        return onPoisonKeyFrame(unit, center, range, duration, venom);
    });
}

bool WDBossPoision::onPoisonKeyFrame(Unit&, Vec2 center, float range, float duration, float damagePerSecond) {
    drawAutoRemoveEllipseOnLayer(center, range, 3);
    auto* pool = PoisionArea::create(duration, 0.1f);
    pool->setDamageType(AoeDamageType::Both);
    pool->setDamagePerSecond(damagePerSecond);
    pool->setPercent(50);
    pool->setPos(center);
    pool->setRange(range);
    pool->placeOnMap();
    return true;
}

void WDBossTrample::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("dizzyDuration", dizzyDuration);
    properties.read("damagePT", damagePT);
    properties.read("damageRange", damageRange);
    properties.read("resetCDChance", resetCDChance);
    properties.read("dizzyChance", dizzyChance);
    properties.read("leg", leg);
    startHalfReady();
}

std::string WDBossTrample::getDesc() const {
    return "DizzyDuration:" + corvane::integerToString(static_cast<int>(dizzyDuration)) +
           " damagePT:" + corvane::integerToString(static_cast<int>(damagePT));
}

// Sets legUId for trigger(). With a boss, only the leg named in the data is tested, and an unknown
// name never stamps. When readyBoss() gives none, the owner itself must stand and have a foe, and
// kNoUnit means that no leg is lifted.
bool WDBossTrample::shouldAutoTriggle() {
    if (const WDBoss* caster = readyBoss()) {
        constexpr std::pair<const char*, Enemy* (WDBoss::*)() const> kLegs[] = {
            {"left_up", &WDBoss::getLeft_up_leg},
            {"left_down", &WDBoss::getLeft_down_leg},
            {"right_up", &WDBoss::getRight_up_leg},
            {"right_down", &WDBoss::getRight_down_leg},
        };
        for (const auto& [name, getter] : kLegs) {
            const Enemy* stamper = (caster->*getter)();
            if (leg != name || !hasFoe(stamper) || !stamper->getCanUseSkill()) continue;
            legUId = stamper->getID();
            return true;
        }
        return false;
    }
    const Role* stamper = alive(ownerRole());
    if (!hasFoe(stamper) || !isInState(stamper, RoleState::Standing)) return false;
    legUId = kNoUnit;
    return stamper->getCanUseSkill();
}

void WDBossTrample::trigger() {
    Role* stamper = shown(ownerRole());
    if (!stamper) return;
    setLegLifted(legUId, true);
    quicken(*stamper);
    corvane::playEffect("BOSS_trample");

    // One roll decides both the doubled damage and the dizziness. With a dizzyChance of 30, rolls
    // 0 to 29 out of 0 to 99 are heavy, and 80 damage becomes 160.
    const bool heavy = battleRand() % 100 < dizzyChance;
    const float damage = percentOfAttack(*stamper, damagePT) * (heavy ? 2 : 1);
    // The flag is read and cleared in one go, so a reset speeds up one stamp and not those after
    // it.
    stamper->useSkillOnce(animationFor(*stamper), 0, std::exchange(isCDReset, false) ? 1.5f : 1);
    // The callbacks hold copies and no pointer to the skill, so they do not depend on it still
    // being there. The leg's place is the one at the start of the stamp.
    stamper->setSkillKeyFrameCallback(
        [point = boss() ? boss()->getPosOfLeg(leg) : Vec2(), range = damageRange, heavy, damage,
         stun = dizzyDuration](Unit* unit) { return onStompKeyFrame(*unit, point, range, heavy, damage, stun); });
    stamper->setSkillFinishedCallback([legId = legUId, chance = resetCDChance, name = getName()](Unit* unit) {
        return onStompFinished(*unit, legId, chance, name);
    });
}

// Heroes are hit whoever stamps, ground enemies only when the boss does. Flying victims take the
// damage but do not get dizzy.
bool WDBossTrample::onStompKeyFrame(Unit& stamper, Vec2 legPosition, float range, bool heavy, float damage,
                                    float dizzyDuration) {
    const bool byBoss = WDBoss::find(stamper.getID());
    const Vec2 center = byBoss ? legPosition : underMouth(static_cast<Role&>(stamper));
    const auto hit = [&](Role& victim) {
        victim.hurt(damage);
        if (heavy && !victim.isFlying()) Dizzy::create(dizzyDuration)->applyTo(victim.getID());
    };
    drawAutoRemoveDotOnLayer(center, 3, 3);
    for (Hero* hero : battle::heroes().searchHeroesInRangeWithWalking(center, range, true, PVPFaction::None))
        hit(*hero);
    if (byBoss) {
        for (Enemy* enemy : groundEnemiesAround(center, range, Hidden::Included, PVPFaction::None)) hit(*enemy);
    }
    drawAutoRemoveEllipseOnLayer(center, range, 3);
    Effect::flash("wdboss_tramp_up", center);
    Effect::flash("wdboss_tramp_down", center).reorder(kCorpseZ);
    if (heavy) shakeMap(0.2f, 0.02f, 3, 2);
    return true;
}

// Works from the first cooldown it saw, not the present one, so the cuts do not pile up and
// healing undoes them. The crazy cooldown is the exception: once it is reached, the early return
// keeps it.
void WDBossTrample::quicken(const Role& stamper) {
    if (originCoolDown < 0) originCoolDown = getCoolDown();
    const float crazyCoolDown = originCoolDown * kCrazyCoolDownShare;
    if (getCoolDown() <= crazyCoolDown) return;
    if (boss() && hasLostPair(*boss())) {
        corvane::cvlog("WDBossTrample, pair leg die, became crazy!");
        return setCoolDown(crazyCoolDown);
    }
    // With an origin of 8, half the health lost gives 8 * 0.75 = 6, and nearly all lost about 4; a
    // lost pair gives 2. A maximum of zero counts as unhurt.
    const float lost = stamper.getHP() > 0 ? 1 - stamper.getHPLeft() / stamper.getHP() : 0;
    setCoolDown(originCoolDown * std::clamp(1 - lost / 2, 0.5f, 1.0f));
}

// The leg comes down before the roll, so it stands again whatever the roll gives. The skill is
// sought afresh by name, and nothing is reset if it is no longer enabled.
bool WDBossTrample::onStompFinished(Unit& stamper, int legId, float resetChance, const std::string& skillName) {
    setLegLifted(legId, false);
    if (battleRand() % 100 >= resetChance) return false;
    if (auto* trample = stamper.getEnabledSkill<WDBossTrample>(skillName)) {
        trample->setElapsed(trample->getCoolDownTmp());
        trample->isCDReset = true;
    }
    return false;
}

void WDBossSpwan::init(const PropertyMap& properties) {
    Skill::init(properties);
    count = properties.getInt("count", 1);
}

std::string WDBossSpwan::getDesc() const { return "count:" + corvane::integerToString(count); }

bool WDBossSpwan::shouldAutoTriggle() {
    const WDBoss* caster = readyBoss();
    if (!caster || caster->isEngaged()) return false;
    // Replaces the count from the data at each check that gets this far: two lost legs make 8,
    // none makes 0 and no summon.
    count = kBroodPerLeg * caster->countLostLegs();
    return count > 0;
}

void WDBossSpwan::trigger() {
    Role* caster = ownerRole();
    if (!caster) return;
    corvane::playEffect("BOSS_poision");
    // onSpawnKeyFrame() takes an unsigned count, in which a negative one from setCount() would
    // turn huge and use all 16 entries.
    cast(*caster, [count = std::max(0, count)](Unit&) { onSpawnKeyFrame(count); });
}
