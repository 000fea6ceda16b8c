#pragma once

#include <string>

#include "battle/routing/PathSolver.h"
#include "engine/core/Geometry.h"

/// The terrain grid as a graph, and the walking paths over it: exact at both ends, with needless corners removed.
class MapRouting final : public pathfinding::Graph {
public:
    /// What `Passable` says of a cell.
    enum Terrain { kNotWalkable = -1, kOpen = 0, kPassing = 1, kBlocked = 2 };
    struct Cell {
        int x;
        int y;

        bool operator==(const Cell&) const = default;
    };

    static Cell NodeToXY(pathfinding::State state);
    static pathfinding::State XYToNode(Cell cell);

    std::string* getMapData() const { return grid_; }
    void setMapData(std::string* grid) { grid_ = grid; }

    /// Appends the way to `path`; false, with the path untouched, when there is none.
    bool route(engine::Vec2 from, engine::Vec2 to, std::vector<engine::Vec2>& path);
    /// A position off the grid tests the nearest cell.
    bool isReachable(engine::Vec2 position) const { return terrainNear(position) == kOpen; }
    bool isForbidden(engine::Vec2 position) const { return terrainNear(position) == kBlocked; }
    /// Takes the cells whose centres lie in the rectangle; one that is a single cell wide or high changes nothing.
    void toggleMapData(const engine::Rect& rect, bool open);
    Terrain Passable(Cell cell) const;

    float LeastCostEstimate(pathfinding::State from, pathfinding::State to) const override;
    void AdjacentCost(pathfinding::State state,
                      pathfinding::PathVector<pathfinding::StateCost>& neighbours) const override;
    void PrintStateInfo(pathfinding::State state) const override;

private:
    bool isOnGrid(Cell cell) const;
    Terrain terrainNear(engine::Vec2 position) const;
    bool hasClearSight(engine::Vec2 from, engine::Vec2 to) const;

    pathfinding::PathSolver solver_{*this, 250, 6, true};
    std::string* grid_ = nullptr;
};
