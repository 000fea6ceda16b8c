/*
 * Decides when the boss turns on the towers, and starts a crush or nets on them. The auto-trigger
 * checks choose the targets and store them in the skill, as an aimed tower or a list of tower ids,
 * and the triggers read them from there, so a check has to come before its trigger. After that,
 * callbacks on the boss's animations move it from one animation to the next and give it its legs
 * back.
 */
#include "worldboss/skills/TowerSkills.h"

#include "framework/Format.h"
#include "framework/Random.h"
#include "skills/Moves.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/TowerController.h"
#include "worldboss/WDBossLimbs.h"

using namespace engine;

namespace {

constexpr float kFirstDestroyCoolDown = 70;
// So long that the stare does not run out by itself within a battle; something else has to end it.
constexpr float kStareDuration = 100000000;
constexpr int kGreatNetSites[] = {3, 8, 16};

std::vector<Tower*> shuffledTowers(const WDBoss& boss, float range) {
    std::vector<Tower*> towers = towersAround(boss.getFootPoint(), range, PVPFaction::None);
    corvane::makeOrderless(towers, battleRand);
    return towers;
}

// A skill callback is given the unit that it was set on, here always the boss.
WDBoss& asBoss(Unit* unit) { return static_cast<WDBoss&>(*unit); }

bool restoreLegs(Unit* boss) {
    asBoss(boss).restoreAllLegs();
    return true;
}

// Serves as the finished callback of the single net and as the key frame callback of the great
// one. The legs return at the end animation's key frame, not at once.
bool drawNetIn(Unit* boss) {
    boss->useSkillOnce(WDBossImprison::kBossEndAnimation);
    boss->setSkillKeyFrameCallback(restoreLegs);
    return true;
}

} // namespace

void WDBossDestroy::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("delay", delay);
    properties.read("damageEach", damageEach);
    properties.read("damageTimes", damageTimes);
    properties.read("gainTimesPS", gainTimesPS);
    properties.read("gainTimesPSAccel", gainTimesPSAccel);
    // Read before the first cooldown of 70 is put in, so that the configured value can be set
    // again for later firings.
    const float laterCoolDown = getCoolDown();
    replaceCoolDown(kFirstDestroyCoolDown);
    setCoolDown(laterCoolDown);
}

std::string WDBossDestroy::getDesc() const { return "delay:" + corvane::integerToString(static_cast<int>(delay)); }

bool WDBossDestroy::shouldAutoTriggle() {
    const WDBoss* caster = readyBoss();
    if (!caster) return false;
    const auto towers = shuffledTowers(*caster, kAnyDistance);
    // Only the first tower of the shuffle is tried: if a net holds it, this check fails and the
    // next one shuffles anew. aimAt stands last, so it runs only for a tower that has passed.
    return !towers.empty() && !WDBossImprison::holds(towers.front()) && aimAt(towers.front());
}

void WDBossDestroy::trigger() {
    WDBoss* caster = boss();
    if (!caster) return;
    caster->releaseAllLegs();
    caster->showLowerLifeBars(false);
    corvane::playEffect("BOSS_forbid");
    // The values and the tower's id are copied into the callback, so it does not read the skill
    // when it runs.
    cast(*caster, [duration = delay, damageEach = damageEach, damageTimes = damageTimes, gainTimesPS = gainTimesPS,
                   gainTimesPSAccel = gainTimesPSAccel, towerId = getEId()](Unit& unit) {
        shakeMap(0.2f, 0.02f, 3, 2);
        auto* crush = make<WDBossCrush>();
        crush->setDuration(duration);
        crush->setDamageEach(damageEach);
        crush->setDamageTimes(damageTimes);
        crush->setGainTimesPS(static_cast<float>(gainTimesPS));
        crush->setGainTimesPSAccel(gainTimesPSAccel);
        crush->setWdBossId(unit.getID());
        crush->applyTo(towerId);
    });
    caster->setSkillFinishedCallback([towerId = getEId()](Unit* unit) {
        // The tower may be gone or its crush over by the time the animation finishes. Then there
        // is nothing to stare at, and the legs come back now.
        const bool stares = towerById(towerId) && WDBossCrush::holds(towerId);
        if (stares) {
            unit->useSkillContinuous(WDBossCrush::kBossStareAnimation, kStareDuration);
        } else {
            WDBossCrush::giveLegsBack(asBoss(unit));
        }
        return stares;
    });
}

void WDBossNet::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("delay", delay);
    properties.read("range", range);
    properties.read("duration", duration);
}

std::string WDBossNet::getDesc() const { return "delay:" + corvane::integerToString(static_cast<int>(delay)); }

WDBoss* WDBossNet::castNet(bool canInfect) const {
    WDBoss* caster = boss();
    if (!caster) return nullptr;
    corvane::playEffect("BOSS_forbid");
    caster->releaseAllLegs();
    caster->useSkillOnce(animationFor(*caster));
    for (const int towerId : targetTowerIds) {
        auto* net = make<WDBossImprison>();
        net->setDuration(duration);
        net->setDelay(delay);
        if (!canInfect) net->setCanInfect(false);
        net->setRange(range);
        net->setWdBossId(caster->getID());
        net->applyTo(towerId);
    }
    return caster;
}

bool WDBossForbid::shouldAutoTriggle() {
    if (!readyBoss()) return false;
    targetTowerIds.clear();
    for (const int site : kGreatNetSites) {
        const Tower* tower = battle::towers().getTowerAtPortalIndex(site);
        if (tower && tower->getTowerState() != TowerState::Building && !WDBossImprison::holds(tower))
            targetTowerIds.push_back(tower->getID());
    }
    return !targetTowerIds.empty();
}

void WDBossForbid::trigger() {
    WDBoss* caster = castNet(true);
    if (!caster) return;
    caster->setSkillFinishedCallback([duration = duration](Unit* unit) {
        unit->useSkillContinuous(WDBossImprison::kBossLoopAnimation, duration);
        unit->setSkillKeyFrameCallback(drawNetIn);
        // Restarts the cooldown as the net's loop begins. The skill is looked up on the boss
        // because the callback holds only the duration.
        if (auto* skill = unit->getEnabledSkill<Skill>("WDBossForbid")) skill->setElapsed(0);
        return restoreLegs(unit);
    });
}

bool WDBossForbidSingle::shouldAutoTriggle() {
    const WDBoss* caster = readyBoss();
    if (!caster || caster->isEngaged()) return false;
    // No leg lost still allows one target; three lost allow three.
    const int maxTargets = std::max(1, caster->countLostLegs());
    targetTowerIds.clear();
    for (const Tower* tower : shuffledTowers(*caster, 2 * range)) {
        // With the boss at height 300, a tower must stand below 280.
        if (tower->getPosition().y < caster->getPosition().y - 20 && !dynamic_cast<const BarracksTower*>(tower) &&
            !WDBossImprison::holds(tower) && std::ssize(targetTowerIds) < maxTargets)
            targetTowerIds.push_back(tower->getID());
    }
    return !targetTowerIds.empty();
}

void WDBossForbidSingle::trigger() {
    if (WDBoss* caster = castNet(false)) caster->setSkillFinishedCallback(drawNetIn);
}
