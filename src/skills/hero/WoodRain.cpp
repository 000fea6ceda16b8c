/*
 * Each cast drops a ring of logs and then may start the next cast. The trigger packs target and
 * numbers into a Rain, the cast callback lets it fall, and timers on the single logs deal the
 * damage. When the move finishes, castAgain counts up and schedules another trigger, which picks
 * its enemy afresh and takes a new snapshot.
 */
#include "skills/hero/WoodRain.h"

#include "skills/Moves.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

/// One firing, as it was when the owner began to cast.
struct Rain {
    void fall(const Unit& caster) const {
        Effect::flash("master_wood", caster.getPosition()).mirrored(isFlipped(caster));
        // The target is sought in three steps: the enemy chosen at the trigger, then the first one
        // in reach, then the spot noted at the trigger.
        const Enemy* enemy = enemyById(enemyId);
        if (!enemy) enemy = firstEnemyInReach(caster);
        const Vec2 center = enemy ? enemy->getFootPoint() : enemyPosition;
        const Vec2 drift = isInState(enemy, RoleState::Walking) ? enemy->getVelocity() : Vec2();

        float wait = 0;
        for (const Vec2 direction : rollRing(logs)) {
            // Keeps logs off the very center: with a radius of 100, a roll of 0 lands 20 away and
            // a roll of 0.5 lands 60 away.
            dropLog(caster, center + direction * (radius * (0.2f + 0.8f * rollUnit())), drift, wait);
            wait += interval;
        }
    }

    void dropLog(const Unit& caster, Vec2 point, Vec2 drift, float wait) const {
        Effect log("wood_rain");
        // Leads a walking enemy by half the animation: a drift of 40 and a duration of 1 shift the
        // log by 20.
        point += drift * (log.duration() / 2);
        log.at(point, 5).mirrored(!isFlipped(caster)).scaledBy(Spread{8, 12}.draw() / 10.0f);
        // Includes the wait, because the animation below starts only after it; the blow then falls
        // on the key frame. The Rain is copied, as fall may have returned long before.
        log.after(wait + log.keyFrameTime(), [*this, point, side = caster.getpvpFT()] {
            for (Enemy* enemy : enemiesAround(point, damageRange, Hidden::Included, side)) {
                strike(*enemy, damage);
                Stun::create(0.25f, 80)->applyTo(enemy->getID());
            }
        });
        log.run(sequence(delay(wait), log.animation(), removeSelf()));
    }

    int enemyId;
    Vec2 enemyPosition;
    int logs;
    int radius;
    float interval;
    float damage;
    int damageRange;
};

WoodRain* woodRainOf(const Unit* unit) {
    return unit ? dynamic_cast<WoodRain*>(unit->getSkill(WoodRain::kName)) : nullptr;
}

bool castAgain(Unit* caster) {
    WoodRain* skill = woodRainOf(caster);
    // Counting from 0 with repeatTimes at 3, this passes at 0 and 1, which makes three casts in
    // all.
    if (skill && skill->getRepeats() < skill->getRepeatTimes() - 1) {
        skill->setRepeats(skill->getRepeats() + 1);
        // Scheduled rather than called, since trigger sets a new finished callback and this one is
        // still running. The id is resolved again, so a caster that has died does not repeat.
        runAfter(caster->getNode(), 0, [id = caster->getID()] {
            if (WoodRain* again = woodRainOf(alive(battle::unit(id)))) again->trigger();
        });
    }
    return false;
}

} // namespace

void WoodRain::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("damagePTPerWood", damagePTPerWood_);
    properties.read("damageRange", damageRange_);
    properties.read("offsetRange", offsetRange_);
    properties.read("num", num_);
    properties.read("delay", delay_);
    setRepeatTimes(properties.getInt("repeatTimes", getRepeatTimes()));
}

bool WoodRain::shouldAutoTriggle() { return hasFoe(idleRole()); }

void WoodRain::trigger() {
    Role* caster = shown(ownerRole());
    if (!caster) return;
    const Enemy* enemy = foeOf(caster);
    if (!enemy) enemy = firstEnemyInReach(*caster);
    if (!enemy) return;

    caster->face(enemy->getPosition());
    corvane::playEffect("skill_kf_woodRain");
    const Rain rain{.enemyId = enemy->getID(),
                    .enemyPosition = enemy->getPosition(),
                    .logs = num_,
                    .radius = offsetRange_,
                    .interval = delay_,
                    .damage = percentOfAttack(*caster, damagePTPerWood_),
                    .damageRange = damageRange_};
    cast(*caster, getAnimationKey(), [rain](Unit& unit) { rain.fall(unit); });
    caster->setSkillFinishedCallback(castAgain);
}

std::string WoodRain::getDesc() const {
    return describe({{"damagePTPerWood", damagePTPerWood_}, {"damageRange", damageRange_}, {"num", num_}});
}
