#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

class MapInfo;
class MapRouting;
struct LevelInfo;
struct Road;

/// A place on a road, and the road point that it is reckoned from.
struct RoadPlace {
    int pointIndex;
    engine::Vec2 position;
};

/// Answers all that depends on the map's geometry: where one may stand, how to get there, and which road points lie
/// near a place. "In range" is inside the range ellipse and on open ground.
class MapController {
public:
    MapController();
    ~MapController();

    void setLevelInfo(const LevelInfo* level) { level_ = level; }
    const LevelInfo* getLevelInfo() const { return level_; }
    void setMapInfo(MapInfo* map) { map_ = map; }
    MapInfo* getMapInfo() const { return map_; }
    /// Puts the build sites and the scenery on the screen.
    void init();

    /// Open ground, where a hero may be sent.
    bool isReachable(engine::Vec2 position) const;
    bool isForbidden(engine::Vec2 position) const;
    /// Makes the cells of a rectangle passable, or blocks them.
    void toggleMapData(const engine::Rect& rect, bool open);
    /// Appends the way to `path`.
    bool routePath(std::vector<engine::Vec2>& path, engine::Vec2 from, engine::Vec2 to, bool mustBeReachable);
    bool routeHero(int heroId, engine::Vec2 to, bool mustBeReachable);

    /// (0, 0) when there is no such point.
    engine::Vec2 getPosition(int roadIndex, int pointIndex) const;
    /// Walk along a road from a place at or after that point. Nothing when the road ends first.
    std::optional<RoadPlace> findNextPosWithDis(int roadIndex, int pointIndex, engine::Vec2 start,
                                                float distance) const;
    std::optional<RoadPlace> findPrePosWithDis(int roadIndex, int pointIndex, engine::Vec2 start, float distance) const;
    /// The same walks, for a caller that wants to know where they stopped: the index is then -1.
    RoadPlace walkForwards(int roadIndex, int pointIndex, engine::Vec2 start, float distance) const;
    RoadPlace walkBackwards(int roadIndex, int pointIndex, engine::Vec2 start, float distance) const;

    /// The point indices by road, each road up to its first wormhole.
    std::map<int, std::vector<int>> findAllRoadPointInRange(engine::Vec2 center, float radius) const;
    /// The same points as positions: each road's first, then each road's second, and so on.
    std::vector<engine::Vec2> findAllRoadPointPositionsInRange(engine::Vec2 center, float radius) const;
    /// A road index and a point index, of the first road that has a point in range.
    std::optional<std::pair<int, int>> findRandomRoadPointInRange(engine::Vec2 center, float radius) const;
    /// The road's last point in range, or -1.
    int findFurthestRoadPointInRange(engine::Vec2 center, float radius, int roadIndex) const;
    /// A road point neither near nor far; failing that any in range, or the centre itself.
    engine::Vec2 findMiddleRoadPointInRange(engine::Vec2 center, float radius) const;

private:
    /// Null without a level, a map or a grid.
    MapRouting* router() const;
    const Road* road(int index) const;
    int roadCount() const;
    std::vector<int> pointsInRange(int roadIndex, engine::Vec2 center, float radius, bool stopsAtWormhole) const;

    std::unique_ptr<MapRouting> routing_;
    const LevelInfo* level_ = nullptr;
    MapInfo* map_ = nullptr;
};
