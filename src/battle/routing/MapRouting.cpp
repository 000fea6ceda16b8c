/*
 * Turns two field positions into a walking path over a text grid that holds one character per
 * cell. route maps both ends to cells, lets the solver search the graph that AdjacentCost and
 * LeastCostEstimate describe, then puts the exact ends around the cell centres and thins out the
 * inner points. toggleMapData writes to the same grid, which this class only points to and does
 * not own.
 */
#include "battle/routing/MapRouting.h"

#include <algorithm>
#include <cstdio>

#include "battle/map/MapInfo.h"
#include "framework/Log.h"

using namespace engine;
using namespace pathfinding;

namespace {

constexpr int kCell = MapInfo::kCellSize;
// Cheaper than two straight steps: going from (0, 0) to (3, 3) costs 3.3 by diagonals and 6
// without them.
constexpr float kDiagonalCost = 1.1f;

MapRouting::Cell cellOf(Vec2 position) {
    return {static_cast<int>(position.x / kCell), static_cast<int>(position.y / kCell)};
}

Vec2 centerOf(MapRouting::Cell cell) { return {(cell.x + 0.5) * kCell, (cell.y + 0.5) * kCell}; }

/// Drops each inner point that `isNeedless` finds so, given its neighbours.
template <class Test>
void straighten(std::vector<Vec2>& path, Test isNeedless) {
    // After an erase the index stays, so the point that moved up is tested against the same
    // predecessor. The first and last points are never tested.
    for (std::size_t i = 1; i + 1 < path.size();) {
        if (isNeedless(path[i - 1], path[i], path[i + 1])) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

} // namespace

MapRouting::Cell MapRouting::NodeToXY(State state) {
    return {static_cast<int>(state) % MapInfo::MAPX, static_cast<int>(state) / MapInfo::MAPX};
}

State MapRouting::XYToNode(Cell cell) { return cell.x + cell.y * MapInfo::MAPX; }

bool MapRouting::route(Vec2 from, Vec2 to, std::vector<Vec2>& path) {
    const Cell start = cellOf(from), end = cellOf(to);
    // Within one cell the straight line is taken without a look at the terrain or the grid's
    // bounds.
    if (start == end) {
        path.insert(path.end(), {from, to});
        corvane::cvlog("route in the same grid!");
        return true;
    }
    if (!isOnGrid(start) || !isOnGrid(end)) return false;

    PathVector<State> states;
    float cost = 0;
    const Result result = solver_.Solve(XYToNode(start), XYToNode(end), states, cost);
    corvane::cvlog("Solver returned %d", result);
    if (result != Result::Solved) return false;

    path.push_back(from);
    for (std::size_t i = 1; i + 1 < states.size(); ++i) path.push_back(centerOf(NodeToXY(states[i])));
    path.push_back(to);
    straighten(path, [](Vec2 before, Vec2 point, Vec2 after) {
        return std::abs(std::abs((before - point).angle()) - std::abs((point - after).angle())) < 1e-6;
    });
    straighten(path, [this](Vec2 before, Vec2, Vec2 after) { return hasClearSight(before, after); });
    return true;
}

bool MapRouting::hasClearSight(Vec2 from, Vec2 to) const {
    constexpr float kClearanceSquared = kCell * kCell;
    const Cell p = cellOf(from), q = cellOf(to);
    const float c = from.distanceSquared(to);
    for (int x = std::min(p.x, q.x); x <= std::max(p.x, q.x); ++x) {
        for (int y = std::min(p.y, q.y); y <= std::max(p.y, q.y); ++y) {
            if (Passable({x, y}) != kBlocked) continue;
            // The squared distance of the cell from the line, from the three sides of their triangle.
            const float a = centerOf({x, y}).distanceSquared(from), b = centerOf({x, y}).distanceSquared(to);
            // With ends (0, 0) and (4, 0) and a centre at (2, 1), a and b are 5, c is 16 and m is
            // 6, so the result is (100 - 36) * 0.25 / 16 = 1. The test for c == 0 comes first
            // because c is the divisor.
            const float m = c - a - b;
            if (c == 0 || (4 * a * b - m * m) * 0.25f / c <= kClearanceSquared) return false;
        }
    }
    return true;
}

void MapRouting::toggleMapData(const Rect& rect, bool open) {
    // Shrinking by half a cell turns the test on centres into plain cell bounds. In cell units,
    // 1.2 to 4.7 becomes 1.7 to 4.2, which is cells 1 to 4.
    const Rect centers = rect.expanded(-kCell / 2, -kCell / 2);
    const Cell first = cellOf(centers.origin), last = cellOf({centers.maxX(), centers.maxY()});
    if (first.x == last.x || first.y >= last.y) return;
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            // Opened ground becomes '1', not '0', so isReachable is false there although paths may
            // cross it.
            if (isOnGrid({x, y})) (*grid_)[XYToNode({x, y})] = open ? '1' : '2';
        }
    }
}

bool MapRouting::isOnGrid(Cell cell) const {
    // The bounds on x and y come before XYToNode, which would turn a negative cell into a huge
    // number. The string's length limits the rows.
    return grid_ && cell.x >= 0 && cell.x < MapInfo::MAPX && cell.y >= 0 && XYToNode(cell) < grid_->size();
}

MapRouting::Terrain MapRouting::Passable(Cell cell) const {
    const char code = isOnGrid(cell) ? (*grid_)[XYToNode(cell)] : '\0';
    return code >= '0' && code <= '2' ? static_cast<Terrain>(code - '0') : kNotWalkable;
}

MapRouting::Terrain MapRouting::terrainNear(Vec2 position) const {
    const Cell cell = cellOf(position);
    return Passable({std::clamp(cell.x, 0, MapInfo::MAPX - 1), std::clamp(cell.y, 0, MapInfo::MAPY - 1)});
}

float MapRouting::LeastCostEstimate(State from, State to) const {
    const Cell a = NodeToXY(from), b = NodeToXY(to);
    return static_cast<float>(std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)));
}

void MapRouting::AdjacentCost(State state, PathVector<StateCost>& neighbours) const {
    constexpr Cell kSteps[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const Cell here = NodeToXY(state);
    for (const auto [dx, dy] : kSteps) {
        const Cell there{here.x + dx, here.y + dy};
        const Terrain terrain = Passable(there);
        if (terrain == kNotWalkable) continue;
        // Blocked cells are listed at kImpassable, which the solver skips. Only the cell being
        // entered is judged, so a search can leave a blocked start but cannot enter a blocked end.
        neighbours.push_back({XYToNode(there), terrain == kBlocked  ? kImpassable
                                               : dx != 0 && dy != 0 ? kDiagonalCost
                                                                    : 1});
    }
}

void MapRouting::PrintStateInfo(State state) const { std::printf("(%d,%d)", NodeToXY(state).x, NodeToXY(state).y); }
