/*
 * Keeps a pet beside its hero, plays its loops and runs its skill. update() drives it: a standing
 * pet goes through stepIdle(), any other state through Hero::update(), and about every 0.2 seconds
 * triggle() checks whether the hero has a new destination. Both stepIdle() and triggle() take
 * their places from spotsAround() and end in move(). The hero is looked up by heroId_ each time,
 * and without one they start no new walk.
 */
#include "pets/Pet.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapController.h"
#include "engine/Engine.h"
#include "framework/Random.h"
#include "pets/PetProto.h"
#include "skills/SkillFactory.h"

using namespace engine;

namespace {

constexpr float kFollowInterval = 0.2f;
/// Beside a standing hero, a pet changes sides this often.
constexpr float kSideChangeInterval = 8;
constexpr float kArrivalDistance = 2;

} // namespace

void Pet::init(const PetProto& proto, const PetInfo& info) {
    name_ = proto.name;
    setLevel(info.level);
    petInfo_ = info;

    const PetProperty* property = proto.getProperty(info.level);
    // A level without properties still sets the name, level and record, but no walking speed,
    // stand offset or skill.
    if (!property) return;
    standOffset_ = artOffset(property->standOffset);
    walkSpeed_ = property->speed;
    setOriginSpeed(walkSpeed_);
    roleType_ = property->isAir ? RoleType::Air : RoleType::Ground;

    const auto skill = std::ranges::find(property->skillInfos, info.skillName, &SkillInfo::name);
    if (skill != property->skillInfos.end()) SkillFactory::getInstance()->initUnitSkills(this, {*skill}, 1);
}

Node* Pet::createDefaultNode() {
    node_ = Role::createDefaultNode();
    const Size size = node_->getContentSize();
    initBound({size.width / 3, size.height / 2, size.width / 2, size.height / 2});
    return node_;
}

Action* Pet::getStandAnim() {
    return standAnim_.get([this] { return loadLoop(&PetAnimationKeys::idle); });
}

Action* Pet::getWalkAnim() {
    return walkAnim_.get([this] { return loadLoop(&PetAnimationKeys::walk); });
}

Action* Pet::loadLoop(std::string PetAnimationKeys::*key) const {
    const PetProperty* property = UnitFactory::getInstance()->getPetProperty(name_, getLevel());
    return property ? looped(loadAction(property->animationKeys.*key)) : nullptr;
}

void Pet::update(float dt) {
    idleTimeStep(dt);
    // Whenever the idle time is at 0 a new interval is drawn: a roll of 37 gives 6 + 7 = 13.
    if (idleTime_ == 0) idleInterval_ = 6 + battleRand48() % 10;
    updateSkills(dt * haste());
    if (getRoleState() == RoleState::Standing) {
        stepIdle(dt);
    } else {
        Hero::update(dt);
    }

    followElapsed_ += dt;
    if (followElapsed_ < kFollowInterval) return;
    followElapsed_ = 0;
    triggle();
}

void Pet::stepIdle(float dt) {
    playOnBody(getStandAnim(), dt);
    const Hero* hero = findHero();
    if (!hero || hero->getRoleState() != RoleState::Standing) return;

    const Spots spots = spotsAround(hero->getPosition(), hero->getRoleOrientation());
    // A pet away from both places walks to the target at once; one already at a side swaps only
    // after more than 8 seconds have been counted.
    if (!standsAt(spots.first) && !standsAt(spots.second)) return strollTo(spots.target);
    sideIdleTime_ += dt;
    if (sideIdleTime_ <= kSideChangeInterval) return;
    sideIdleTime_ = 0;
    strollTo(standsAt(spots.first) ? spots.second : spots.first);
}

void Pet::strollTo(Vec2 spot) {
    setOriginSpeed(walkSpeed_);
    move({position_, spot}, false);
}

void Pet::triggle() {
    const Hero* hero = findHero();
    if (!hero) return;

    const std::vector<Vec2>& heroPath = hero->getMovingPath();
    const bool heroWalks = hero->getRoleState() == RoleState::Walking && heroPath.size() >= 2;
    const Vec2 destination = heroWalks ? heroPath.back() : hero->getPosition();
    // A zero vector means that no destination is known yet. The first one is only recorded, so the
    // exchange below finds it unchanged and no walk starts.
    if (lastHeroDest_ == Vec2()) lastHeroDest_ = destination;
    if (std::exchange(lastHeroDest_, destination) == destination) return;

    RoleOrientation facing = hero->getRoleOrientation();
    // The facing comes from the hero's last stretch: from x 100 to 160 is right. The size check
    // above guarantees that there is a second last point.
    if (heroWalks) facing = destination.x > heroPath.end()[-2].x ? RoleOrientation::Right : RoleOrientation::Left;
    const Vec2 target = spotsAround(destination, facing).target;

    std::vector<Vec2> path;
    if (isFlying() || !battle::map().routePath(path, position_, target, false)) {
        // A flying pet, or one without a route, borrows the hero's waypoints between the first and
        // the last: a hero path A, B, C becomes the pet's position, B, target.
        path = {position_};
        if (heroWalks) path.insert(path.end(), heroPath.begin() + 1, heroPath.end() - 1);
        path.push_back(target);
    }
    move(std::move(path), false);
}

void Pet::reached() {
    Hero::reached();
    if (const Hero* hero = findHero()) {
        setRoleOrientation(hero->isFlippedX() ? RoleOrientation::Left : RoleOrientation::Right);
    }
}

Hero* Pet::findHero() const { return BattleMgr::getInstance()->getHeroByUId(heroId_); }

Pet::Spots Pet::spotsAround(Vec2 center, RoleOrientation facing) const {
    const bool facesLeft = facing == RoleOrientation::Left;
    const float x = facesLeft ? -standOffset_.x : standOffset_.x;
    for (const float y : {standOffset_.y, -standOffset_.y}) {
        const Vec2 first = center + Vec2(x, y);
        const Vec2 second = center + Vec2(-x, y);
        // Both sides must be reachable. With an offset of (30, 10) and a hero at (100, 100), the
        // pair at y 110 is tried first, then the pair at y 90; if both fail, the first pair is
        // returned unchecked.
        if (battle::map().isReachable(first) && battle::map().isReachable(second)) {
            return {first, second, facesLeft ? first : second};
        }
    }
    const Vec2 first = center + Vec2(x, standOffset_.y);
    return {first, center + Vec2(-x, standOffset_.y), first};
}

bool Pet::standsAt(Vec2 spot) const {
    return (position_ - spot).lengthSquared() <= kArrivalDistance * kArrivalDistance;
}
