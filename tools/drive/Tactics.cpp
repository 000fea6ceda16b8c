/*
 * Plays spells, heroes and barracks by simple rules, each call being one look at the field that
 * gives its orders and returns. The walker with the shortest way to the exit draws the soldiers or
 * the freeze, and the heroes; the densest group draws the fire. Flyers that have stopped walking
 * are handled apart, by clearing away what stands under them. The only state kept between looks is
 * the `Hovering` map, which the caller holds.
 */
#include "drive/Tactics.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/WaveController.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapController.h"
#include "battle/map/MapInfo.h"
#include "hud/MenuController.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/TowerController.h"

using namespace engine;

namespace {

constexpr float kSpellReach = 70;
constexpr float kNearExit = 300;
constexpr float kWithinHeroesBeat = 700;

std::vector<Enemy*> walkers() {
    return battle::enemies().searchEnemiesInRangeNoAir(kField.center(), kAnyDistance, false, PVPFaction::None);
}

/// Null unless a walker has no more than that distance to go.
const Enemy* leaderWithin(float distance) {
    const auto enemies = walkers();
    // With no walkers this is `end`, which must be ruled out before the distance is read.
    const auto leader = std::ranges::min_element(enemies, {}, &Enemy::getDistanceToExit);
    return leader != enemies.end() && (*leader)->getDistanceToExit() <= distance ? *leader : nullptr;
}

/// How far beyond a flyer's range its targets go to be clear of it.
constexpr float kClearance = 40;

/// The reachable road point nearest `from`, among those that `allowed` takes, where the flyer cannot shoot.
template <typename Allowed>
std::optional<Vec2> outOfReach(const Enemy& flyer, Vec2 from, Allowed allowed) {
    const MapInfo* map = BattleMgr::getInstance()->getMapInfo();
    if (!map) return std::nullopt;
    std::optional<Vec2> nearest;
    for (const Road& road : map->getRoads()) {
        for (const RoadPoint& point : road.points) {
            const Vec2 place = point.position;
            // The margin adds to the range: with a range of 120, a point 150 away is still
            // dropped.
            if (!isInsideField(place) || isInRange(flyer.getPosition(), flyer.getAttackRange() + kClearance, place) ||
                !allowed(place) || !battle::map().isReachable(place))
                continue;
            // Squared distances keep the same order, and on a tie the first point found stays.
            if (!nearest || from.distanceSquared(place) < from.distanceSquared(*nearest)) nearest = place;
        }
    }
    return nearest;
}

/// Whether the enemy hovered at the last look too, and has lost no health since.
bool isUnhurtSince(const Enemy& enemy, const tactics::Hovering& lastLook) {
    const auto before = lastLook.find(enemy.getID());
    // An enemy without an entry does not count as unhurt. Health of 80 then and 80 now does; 79
    // now does not.
    return before != lastLook.end() && before->second <= enemy.getHPLeft();
}

Vec2 aheadOf(const Enemy& enemy, float distance) {
    // Only a walker is led along its road. For any other, or if the point ahead is missing or off
    // the field, the enemy's own position is the aim.
    if (enemy.getRoleState() != RoleState::Walking) return enemy.getPosition();
    const auto place =
        battle::map().findNextPosWithDis(enemy.getRoadIndex(), enemy.getPIndex(), enemy.getPosition(), distance);
    return place && isInsideField(place->position) ? place->position : enemy.getPosition();
}

bool tryCast(Spell spell, bool allowed, Vec2 point) {
    if (!allowed || !battle::menu().getHUD()->canCast(spell)) return false;
    battle::menu().cast(spell, point, true, PVPFaction::None);
    return true;
}

} // namespace

void tactics::castSpells() {
    constexpr int kCrowd = 5;
    const SkillAndPropLimitInfo& allowed = battle::level().skillAndPropLimit;
    if (const Enemy* leader = leaderWithin(kNearExit)) {
        if (tryCast(Spell::CallSoldiers, allowed.callSoldiers, aheadOf(*leader, 30))) return;
        // Freeze stands in only where the level forbids soldiers. If they are allowed but cannot
        // be cast now, the fire rain below gets its turn.
        if (!allowed.callSoldiers && tryCast(Spell::Freeze, allowed.freeze, leader->getPosition())) return;
    }

    const auto enemies = walkers();
    // Counts the enemy itself too, so a crowd of five is one walker with four others within 70.
    const auto company = [&](const Enemy* enemy) {
        return std::ranges::count_if(enemies, [=](const Enemy* other) {
            return isInRange(enemy->getPosition(), kSpellReach, other->getPosition());
        });
    };
    const auto thickest = std::ranges::max_element(enemies, {}, company);
    // Only the walker with the most company is looked at. If that is a boss, it draws the fire
    // even when alone.
    if (thickest != enemies.end() && (company(*thickest) >= kCrowd || (*thickest)->isBoss()))
        tryCast(Spell::FireRain, allowed.fireRain, aheadOf(**thickest, 15));
}

void tactics::moveHeroes() {
    const bool mopsUp = BattleMgr::getInstance()->getWaveController()->getFinished();
    // Once the waves are finished no walker is too far off; until then one must have 700 or less
    // to go.
    const Enemy* leader = leaderWithin(mopsUp ? std::numeric_limits<float>::max() : kWithinHeroesBeat);
    if (!leader) return;
    for (const Hero* hero : battle::heroes().getHeros()) {
        if (!HeroController::isMainHero(hero->getName()) || hero->isDead()) continue;
        const float gap = hero->getPosition().distance(leader->getPosition());
        // A hero that is not standing is left to what it does unless the leader is within 300 of
        // the exit.
        const bool isNeeded = hero->getRoleState() == RoleState::Standing || leader->getDistanceToExit() < kNearExit;
        // Aims ahead so that the two meet: with a gap of 240, the target lies 80 further along the
        // leader's road. A hero within 70 gets no new order.
        if (isNeeded && gap > kSpellReach) battle::map().routeHero(hero->getID(), aheadOf(*leader, gap / 3), true);
    }
}

void tactics::breakStandoff(Hovering& lastLook) {
    constexpr float kSoldiersBeat = 250;
    Hovering hovering;
    for (const Enemy* enemy : battle::enemies().getEnemies()) {
        if (!enemy->isFlying() || enemy->getRoleState() == RoleState::Walking) continue;
        for (const Tower* tower :
             battle::towers().searchTowersInRange(enemy->getPosition(), kSoldiersBeat, PVPFaction::None)) {
            if (!dynamic_cast<const BarracksTower*>(tower)) continue;
            // The price is read before the sale, while the tower is sure to exist.
            battle::menu().gainWood(tower->getSellPrice());
            battle::towers().sellTower(tower->getID());
        }
        if (enemy->isDead() || !enemy->isInPlay()) continue;
        // Goes into a new map because `isUnhurtSince` must still find the old health in
        // `lastLook`. A flyer that walks on drops out and must be seen hovering at two looks in a
        // row again.
        hovering[enemy->getID()] = enemy->getHPLeft();
        // Once nothing walks any more, and nothing has hurt the flyer since the last look, the soldiers of the level's
        // own barracks, which cannot be sold, rally where it cannot reach them, and each hero under it goes to the
        // nearest road point out of its range.
        if (!isUnhurtSince(*enemy, lastLook) || !walkers().empty()) continue;
        for (Tower* tower : battle::towers().getTowers()) {
            auto* barracks = dynamic_cast<BarracksTower*>(tower);
            if (!barracks || !tower->getIsNeutral() ||
                !isInRange(enemy->getPosition(), kSoldiersBeat, tower->getPosition()))
                continue;
            const Vec2 home = tower->getPosition();
            const float beat = tower->getAttackRange();
            // Only road points within the tower's own range will do; if there is none, no order is
            // given.
            if (const auto place = outOfReach(*enemy, home, [=](Vec2 point) { return isInRange(home, beat, point); }))
                barracks->assambleArmy(*place);
        }
        for (const Hero* hero : battle::heroes().getHeros()) {
            if (!HeroController::isMainHero(hero->getName()) || hero->isDead() ||
                !isInRange(enemy->getPosition(), enemy->getAttackRange() + kClearance, hero->getPosition()))
                continue;
            // A hero, unlike the soldiers, may go to any reachable road point, however far.
            if (const auto place = outOfReach(*enemy, hero->getPosition(), [](Vec2) { return true; }))
                battle::map().routeHero(hero->getID(), *place, true);
        }
    }
    lastLook = std::move(hovering);
}
