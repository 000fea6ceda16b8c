/*
 * Spawns new enemies out of living or dying ones. The skills at the end decide when a parent may
 * fire, and the helpers above them do the work. A Brood first copies what the children need while
 * the parent can still be read; then a birth effect or a wait runs, and only after it does the
 * brood produce the child. The delayed callbacks hold copies and do not touch the parent. The
 * "num" property limits the hoppers only; for the other skills the code fixes the number.
 */
#include "skills/enemy/Spawners.h"

#include <array>

#include "battle/UnitFactory.h"
#include "battle/level/EnemyInfo.h"
#include "battle/map/MapController.h"
#include "framework/SkAnimate.h"
#include "skills/Moves.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

/// What new enemies take over from their parent, which may be gone by the time they appear.
struct Brood {
    // Keeps no reference to the parent, so a brood can be captured by value in a delayed callback.
    // A parent that has travelled 300 gives children that start at 350.
    Brood(const Enemy& parent, const std::string& name)
        : travelled(parent.getTotalMoveDis() + kHeadStart), flipped(parent.isFlippedX()) {
        info.name = name;
        info.roadIndex = parent.getRoadIndex();
        info.pointIndex = parent.getPIndex();
        info.pvpFT = parent.getpvpFT();
        info.hpFactor = parent.getHPFactor();
        info.damageFactor = parent.getDmFactor();
        info.speedFactor = parent.getSpeedFactor();
        info.attackSpeedFactor = parent.getAtkSpeedFactor();
        info.woodFactor = parent.getWoodFactor();
    }

    Enemy* produce(Vec2 position, Vec2 roadOffset) const {
        // One brood may place several children, so each call fills in its own copy of the shared
        // info.
        EnemyInfo placed = info;
        placed.position = position;
        Enemy* child = battle::enemies().produceEnemy(placed);
        if (!child) return nullptr;
        child->setTotalMoveDis(travelled);
        child->setRoadOffset(roadOffset);
        return child;
    }

    /// A child counts as this much further along the road than its parent.
    static constexpr float kHeadStart = 50;

    // May be adjusted between construction and the first child, as the callers do with the point
    // index and some factors.
    EnemyInfo info;
    float travelled;
    bool flipped;
};

/// The moment at which the dying enemy's body is about to vanish.
float timeToVanish(const Enemy& enemy, const std::string& dieKey) {
    // A Spine enemy's length is taken from an animation created for its node, any other's from the
    // animation key alone.
    const float length = enemy.getUseSpineAnimation() ? SkAnimate::createFor(enemy.getNode(), dieKey)->getKeyFrameTime()
                                                      : Unit::getAnimationDuration(dieKey);
    // Slightly early, so that the child is due before the animation ends: a length of 1 gives
    // 0.98, and one of 0.01 gives 0 rather than a negative wait.
    return std::max(length - 0.02f, 0.0f);
}

// The sparks keep every factor of the parent, because the trigger comes here before it resets any.
void burstIntoSparks(const Brood& brood, Vec2 center) {
    for (const Vec2 offset : {Vec2(), scatter({10, 15}, {-15, 15}), scatter({-15, -10}, {-15, 15})}) {
        Effect::frames("Spark_elemental_side_born").at(center + offset, 4).mirrored(brood.flipped).playOnce([=] {
            brood.produce(center + offset, offset);
        });
    }
}

void raiseDead(const Enemy& summoner, const std::string& name, const std::string& risingEffect) {
    if (summoner.getName() == "Skeleton_King") {
        corvane::playEffect("skill_kf_summon_skeleton");
        Effect::flash("skeleton_skill_effect", summoner.getFootPoint()).mirrored(summoner.isFlippedX()).reorder(1);
    }
    const auto grave =
        battle::map().findNextPosWithDis(summoner.getRoadIndex(), summoner.getPIndex(), summoner.getPosition(), 60);
    // Without a place on the road nobody rises, although the king's sound and flash have already
    // started.
    if (!grave) return;

    Brood brood(summoner, name);
    // The children rise away from the summoner, so they take the index that belongs to the place
    // found, not the summoner's own.
    brood.info.pointIndex = grave->pointIndex;
    for (const Vec2 offset : {scatter({10, 15}, {0, 15}), Vec2(), scatter({-15, -10}, {-15, 0})}) {
        const Vec2 point = grave->position + offset;
        Effect(risingEffect).at(point, 1).mirrored(brood.flipped).playOnce([=] {
            if (Enemy* risen = brood.produce(point, offset)) risen->setFlippedX(brood.flipped);
        });
    }
}

/// Two points ahead of the parent, but not at the mouth of a wormhole or at the road's end.
int hopperPointIndex(const Enemy& parent) {
    const auto road = roadPoints(parent.getRoadIndex());
    // On a road of 10 points a parent at 4 gives 6, or 4 again if point 7 is a wormhole. A parent
    // at 7 gives 9, which is the last point and so becomes 8.
    int index = parent.getPIndex() + 2;
    if (index + 1 < std::ssize(road) && road[index + 1].isWormhole) index -= 2;
    return index + 1 < std::ssize(road) ? index : index - 1;
}

void showBirthThroes(const Enemy& parent) {
    if (parent.getName() == "Spirist_Imbiber")
        Effect::flashAtFeet(parent, "Spirist_Imbiber_skill_effect").mirrored(parent.isFlippedX());
    if (parent.getName() == "Wurm") Effect::flash("wurm_skill", parent.getFootPoint()).mirrored(parent.isFlippedX());
}

void throwOutHoppers(const Enemy& parent, const std::string& name, Vec2 bornOffset, int count) {
    showBirthThroes(parent);
    // The parent's own effect has been shown by now, whatever the name; only these two names go on
    // to produce anything.
    if (name != "Hopper" && name != "Hopper2") return;
    const std::array offsets{Vec2(), scatter({-15, 0}, {0, 15}), scatter({0, 15}, {0, 15}), scatter({-15, 0}, {-15, 0}),
                             scatter({0, 15}, {-15, 0})};

    Brood brood(parent, name);
    brood.info.pointIndex = hopperPointIndex(parent);
    // There is one offset for each possible hopper, so a count of 8 yields five and a count of 0
    // none.
    for (int i = 0; i < std::min<int>(count, offsets.size()); ++i) {
        const Vec2 offset = offsets[i];
        // The factor of -1 turns both the birth offset and the scatter round for a flipped parent.
        const Vec2 point = parent.getPosition() + (bornOffset + offset) * (brood.flipped ? -1 : 1);
        Effect::frames(name + "_side_born").at(point, 3).mirrored(brood.flipped).playOnce([=] {
            // The stun grows with the index, 0 for the first hopper, 0.1 for the second and 0.4
            // for the fifth, which spaces out their departure.
            if (const Enemy* hopper = brood.produce(point, offset))
                Stun::create(i * 0.1f, Stun::kHeldPercent)->applyTo(hopper->getID());
        });
    }
}

} // namespace

void UndeadSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("num", num_);
    properties.read("deadName", deadName_);
}

std::string UndeadSkill::getDesc() const { return describe({{"deadName", deadName_}, {"num", num_}}); }

void DeathDivisive::init(const PropertyMap& properties) {
    UndeadSkill::init(properties);
    // Only the exact text "false" switches this off; without the property the present value stays.
    if (properties.has("animated")) animated_ = properties.getString("animated") != "false";
}

bool DeathDivisive::shouldAutoTriggle() {
    const Unit* unit = owner();
    return !fired_ && unit && unit->isDead();
}

void DeathDivisive::trigger() {
    // The flag is set before the lookups, so a firing that finds no parent or prototype counts as
    // well and is not repeated.
    if (std::exchange(fired_, true)) return;
    const Enemy* parent = enemyById(getTarget());
    const RoleProto* proto = parent ? UnitFactory::getInstance()->getRoleProto(parent->getName()) : nullptr;
    if (!proto) return;

    Brood brood(*parent, getDeadName());
    const Vec2 point = parent->getPosition();
    if (parent->getName() == "Fire_elemental") return burstIntoSparks(brood, point);
    // A single successor keeps the health and damage factors but starts with plain speed, attack
    // speed and wood.
    brood.info.speedFactor = brood.info.attackSpeedFactor = brood.info.woodFactor = 1;
    runOnField(timeToVanish(*parent, proto->animationKeys.die), [brood, point] { brood.produce(point, {}); });
}

bool SummonDead::shouldAutoTriggle() {
    const auto* summoner = dynamic_cast<Enemy*>(ableRole());
    return isInState(summoner, RoleState::Walking) && summoner->getPIndex() > 1 && hasRoadAhead(*summoner, 1);
}

void SummonDead::trigger() {
    Enemy* summoner = alive(shown(enemyById(getTarget())));
    if (!summoner) return;
    castDefault(*summoner, [name = getDeadName(), rising = getAnimationKey()](Unit& caster) {
        raiseDead(static_cast<Enemy&>(caster), name, rising);
    });
}

void SpwanWorm::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("num", num_);
    properties.read("name", wormName_);
    properties.read("bornOffset", bornOffset_);
}

bool SpwanWorm::shouldAutoTriggle() {
    const Enemy* parent = enemyById(getTarget());
    if (!parent) return false;
    // This check also has a side effect: as long as the parent's original speed is 0, the clock is
    // restarted at each call.
    if (parent->getOriginSpeed() == 0) restartClock();
    const bool active = isInState(parent, RoleState::Walking) || isInState(parent, RoleState::Attacking);
    return active && parent->getCanUseSkill() && parent->getOriginSpeed() > 0 && hasRoadAhead(*parent, 3);
}

void SpwanWorm::trigger() {
    Enemy* parent = shown(enemyById(getTarget()));
    if (!parent) return;
    cast(*parent, [name = wormName_, offset = bornOffset_, count = num_](Unit& caster) {
        // The parent may die between the start of the cast and this step, and then it throws out
        // nothing.
        if (!caster.isDead()) throwOutHoppers(static_cast<Enemy&>(caster), name, offset, count);
    });
}

std::string SpwanWorm::getDesc() const { return describe({{"wormName", wormName_}, {"num", num_}}); }
