/*
 * Answers questions about the map from two sources: the terrain grid, through the MapRouting
 * object, and the road points, through plain geometry. Grid questions pass through router(), which
 * hands over the current grid first and refuses without a level, a map or a grid. The range
 * searches build on pointsInRange, which needs both sources, so without a grid they find no road
 * points. The level and the map are borrowed pointers and have to be set before init.
 */
#include "battle/map/MapController.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "battle/map/MapLayer.h"
#include "battle/map/Scenery.h"
#include "battle/routing/MapRouting.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "units/heroes/Hero.h"

using namespace engine;

namespace {

constexpr int kRoadEnded = -1;

std::optional<RoadPlace> unlessEnded(RoadPlace place) {
    return place.pointIndex == kRoadEnded ? std::nullopt : std::optional(place);
}

/// Goes towards a point by what is left of a distance, and answers whether it got there.
bool approach(Vec2& position, Vec2 point, float& distance) {
    // With 50 to go, a gap of 30 is crossed and leaves 20, while a gap of 80 stops short after 50.
    // An exact fit counts as arriving. After a false answer the distance is negative and no longer
    // of use.
    const float gap = position.distance(point);
    const bool arrives = gap <= distance;
    position = arrives ? point : position + (point - position).normalized() * distance;
    distance -= gap;
    return arrives;
}

// `items` must not be empty, since the remainder by a size of 0 is undefined; both callers check
// first.
template <class T>
const T& anyOf(const std::vector<T>& items) {
    return items[battleRand48() % items.size()];
}

} // namespace

MapController::MapController() : routing_(std::make_unique<MapRouting>()) {}

// Defined here because unique_ptr needs the complete MapRouting to delete it, and the header only
// declares that class.
MapController::~MapController() = default;

// Needs the level's towerLocations filled in. The map layer appends its portals, so a second run
// would add them all again.
void MapController::init() {
    if (!level_ || !map_) return;
    BattleScene& scene = *BattleMgr::getInstance()->getBattleScene();
    scene.getMapLayer()->addPortals(map_->getPortalType(), level_->towerLocations);
    addScenery(scene, *map_);
}

MapRouting* MapController::router() const {
    if (!level_ || !map_ || map_->getMapData().empty()) return nullptr;
    // Set on each call, so that the routing follows a change of map; hence router() comes before
    // any use of routing_.
    routing_->setMapData(&map_->getMapData());
    return routing_.get();
}

bool MapController::isReachable(Vec2 position) const { return router() && routing_->isReachable(position); }

bool MapController::isForbidden(Vec2 position) const { return router() && routing_->isForbidden(position); }

void MapController::toggleMapData(const Rect& rect, bool open) {
    if (router()) routing_->toggleMapData(rect, open);
}

bool MapController::routePath(std::vector<Vec2>& path, Vec2 from, Vec2 to, bool mustBeReachable) {
    return router() && (!mustBeReachable || isReachable(to)) && routing_->route(from, to, path);
}

bool MapController::routeHero(int heroId, Vec2 to, bool mustBeReachable) {
    Hero* hero = BattleMgr::getInstance()->getHeroByUId(heroId);
    std::vector<Vec2> path;
    // The route is found before the hero is touched, so a refused order leaves its locked enemy
    // and standing position alone.
    if (!hero || !routePath(path, hero->getPosition(), to, mustBeReachable)) return false;
    hero->releaseLockedEnemy();
    hero->setOriginStandingPos(to);
    hero->move(std::move(path), true);
    corvane::cvlog("ooooooooooooo---> order hero to move to pos {%.0f, %.0f}", to.x, to.y);
    return true;
}

int MapController::roadCount() const { return map_ ? static_cast<int>(map_->getRoads().size()) : 0; }

const Road* MapController::road(int index) const {
    return index >= 0 && index < roadCount() ? &map_->getRoads()[index] : nullptr;
}

Vec2 MapController::getPosition(int roadIndex, int pointIndex) const {
    const Road* way = level_ ? road(roadIndex) : nullptr;
    return way && pointIndex >= 0 && pointIndex < std::ssize(way->points) ? way->points[pointIndex].position : Vec2();
}

std::optional<RoadPlace> MapController::findNextPosWithDis(int roadIndex, int pointIndex, Vec2 start,
                                                           float distance) const {
    return unlessEnded(walkForwards(roadIndex, pointIndex, start, distance));
}

std::optional<RoadPlace> MapController::findPrePosWithDis(int roadIndex, int pointIndex, Vec2 start,
                                                          float distance) const {
    return unlessEnded(walkBackwards(roadIndex, pointIndex, start, distance));
}

// The index is that of the point last passed. With points at x = 0, 100 and 200, going 90 from x =
// 40 and index 0 spends 60 to reach 100 and stops at 130 with index 1. Landing exactly on the last
// point already counts as the end.
RoadPlace MapController::walkForwards(int roadIndex, int pointIndex, Vec2 start, float distance) const {
    const Road* way = road(roadIndex);
    for (int index = pointIndex; way && index >= -1 && index + 1 < std::ssize(way->points); ++index) {
        if (!approach(start, way->points[index + 1].position, distance)) return {index, start};
    }
    return {kRoadEnded, start};
}

// Here the index names the point just ahead of the place, so the walk aims at index - 1. With
// points at x = 0, 100, 200 and 300, going 80 back from x = 250 and index 3 stops at 170 with
// index 2. Point 1 is the last target; passing it counts as the end.
RoadPlace MapController::walkBackwards(int roadIndex, int pointIndex, Vec2 start, float distance) const {
    const Road* way = road(roadIndex);
    for (int index = pointIndex; way && index >= 2 && index <= std::ssize(way->points); --index) {
        if (!approach(start, way->points[index - 1].position, distance)) return {index, start};
    }
    return {kRoadEnded, start};
}

std::vector<int> MapController::pointsInRange(int roadIndex, Vec2 center, float radius, bool stopsAtWormhole) const {
    std::vector<int> indices;
    const Road* way = road(roadIndex);
    for (int i = 0; way && i < std::ssize(way->points); ++i) {
        const RoadPoint& point = way->points[i];
        if (point.isWormhole && stopsAtWormhole) break;
        if (isInRange(center, radius, point.position) && isReachable(point.position)) indices.push_back(i);
    }
    return indices;
}

std::map<int, std::vector<int>> MapController::findAllRoadPointInRange(Vec2 center, float radius) const {
    std::map<int, std::vector<int>> byRoad;
    for (int index = 0; index < roadCount(); ++index) {
        if (auto points = pointsInRange(index, center, radius, true); !points.empty())
            byRoad[index] = std::move(points);
    }
    return byRoad;
}

// If road 0 has points 4, 5 and 6 in range and road 2 has point 1, the order is 4, 1, 5, 6.
std::vector<Vec2> MapController::findAllRoadPointPositionsInRange(Vec2 center, float radius) const {
    const auto byRoad = findAllRoadPointInRange(center, radius);
    std::size_t longest = 0;
    for (const auto& [index, points] : byRoad) longest = std::max(longest, points.size());
    std::vector<Vec2> positions;
    for (std::size_t rank = 0; rank < longest; ++rank) {
        for (const auto& [index, points] : byRoad) {
            if (rank < points.size()) positions.push_back(getPosition(index, points[rank]));
        }
    }
    return positions;
}

// The draw is only among the points of the lowest-numbered road with a hit; without a hit no
// random number is used up.
std::optional<std::pair<int, int>> MapController::findRandomRoadPointInRange(Vec2 center, float radius) const {
    for (int index = 0; index < roadCount(); ++index) {
        if (const auto points = pointsInRange(index, center, radius, false); !points.empty())
            return {{index, anyOf(points)}};
    }
    return std::nullopt;
}

int MapController::findFurthestRoadPointInRange(Vec2 center, float radius, int roadIndex) const {
    const auto points = pointsInRange(roadIndex, center, radius, false);
    return points.empty() ? -1 : points.back();
}

Vec2 MapController::findMiddleRoadPointInRange(Vec2 center, float radius) const {
    const auto all = findAllRoadPointPositionsInRange(center, radius);
    const float near = 0.4f * radius, far = 0.75f * radius;
    std::vector<Vec2> middling;
    std::ranges::copy_if(all, std::back_inserter(middling), [&](Vec2 point) {
        // Dividing the height by 0.7 turns a flattened ellipse into a circle. With a radius of 100
        // the band runs from 40 to 75, so a point 35 above the centre counts as 50 away and is
        // kept.
        const float reach = Vec2(point.x - center.x, (point.y - center.y) / 0.7f).lengthSquared();
        return reach > near * near && reach < far * far;
    });
    return !middling.empty() ? anyOf(middling) : !all.empty() ? all.front() : center;
}
