/*
 * Runs the path finder over a small map kept in a string, where '0' is an open cell and '2' a
 * blocked one. The router works on the fixture's string through a pointer, so tests block cells
 * either by a rectangle in map units or by writing to the string directly. A State is the index of
 * a cell in that string. Most tests ask the router for whole paths; the last two drive the solver
 * underneath it, whose cache has to be reset after the map has changed.
 */
#include "battle/map/MapInfo.h"
#include "battle/routing/MapRouting.h"

namespace {

using engine::Vec2;
using namespace pathfinding;
using testing::ElementsAre;
using testing::IsEmpty;

class RoutingTest : public testing::Test {
protected:
    // The router keeps the pointer, so grid_ is declared before routing_ and outlives it.
    RoutingTest() { routing_.setMapData(&grid_); }

    std::vector<Vec2> route(Vec2 from, Vec2 to) {
        std::vector<Vec2> path;
        const bool found = routing_.route(from, to, path);
        // The returned flag must agree with the path, which lets the tests look at the path alone.
        EXPECT_EQ(found, !path.empty());
        return path;
    }

    static State stateAt(int x, int y) { return MapRouting::XYToNode({x, y}); }

    std::string grid_ = std::string(MapInfo::kColumns * MapInfo::MAPY, '0');
    MapRouting routing_;
};

TEST_F(RoutingTest, OpenGroundIsCrossedInOneLine) {
    // Both ends come back exactly as given, not moved to the centre of a cell, and the cells
    // crossed between them are left out.
    EXPECT_THAT(route({13, 17}, {700, 333}), ElementsAre(Vec2(13, 17), Vec2(700, 333)));
    EXPECT_THAT(route({1, 1}, {2, 2}), ElementsAre(Vec2(1, 1), Vec2(2, 2)));
}

TEST_F(RoutingTest, APathGoesRoundWhatIsBuilt) {
    // The block spans x 400 to 464 and y 240 to 336, right across the straight line at y 290.
    routing_.toggleMapData({400, 240, 64, 96}, false);
    const auto path = route({300, 290}, {560, 290});
    ASSERT_GT(path.size(), 2u);
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        // A hundred samples on each leg catch a line that cuts through the block between two good
        // corners.
        for (float share = 0; share < 1; share += 0.01f)
            ASSERT_FALSE(routing_.isForbidden(path[leg - 1].lerp(path[leg], share))) << leg;
    }
}

TEST_F(RoutingTest, ThereIsNoWayIntoABlockOrOffTheGrid) {
    routing_.toggleMapData({400, 240, 64, 96}, false);
    // The first goal lies inside the block and the second beyond the right edge.
    EXPECT_THAT(route({300, 290}, {430, 290}), IsEmpty());
    EXPECT_THAT(route({300, 290}, {961, 290}), IsEmpty());
}

TEST_F(RoutingTest, ARectangleSwitchesTheCellsWhoseCentresItHolds) {
    routing_.toggleMapData({8, 8, 8, 8}, false);
    EXPECT_EQ(std::ranges::count(grid_, '2'), 0);
    routing_.toggleMapData({64, 64, 32, 24}, false);
    EXPECT_EQ(std::ranges::count(grid_, '2'), 12);
    // The rectangle ends at 96 and 88, so this point sits just inside its far corner.
    EXPECT_TRUE(routing_.isForbidden({95, 87}));
    routing_.toggleMapData({64, 64, 32, 24}, true);
    EXPECT_EQ(routing_.Passable({8, 8}), MapRouting::kPassing);
}

TEST_F(RoutingTest, TheSolverAnswersFromItsCacheAlongAKnownPathUntilItIsReset) {
    PathSolver solver(routing_, 250, 6, true);
    PathVector<State> path;
    float cost = 0;
    EXPECT_EQ(solver.Solve(stateAt(3, 3), stateAt(3, 3), path, cost), Result::StartEndSame);
    ASSERT_EQ(solver.Solve(stateAt(0, 5), stateAt(10, 5), path, cost), Result::Solved);

    // The cell is blocked without telling the solver. The tail of the known path from column 4
    // still answers, at 6 straight steps of cost 1, until Reset() makes it look at the grid again.
    grid_[stateAt(10, 5)] = '2';
    EXPECT_EQ(solver.Solve(stateAt(4, 5), stateAt(10, 5), path, cost), Result::Solved);
    EXPECT_FLOAT_EQ(cost, 6);
    EXPECT_EQ(solver.GetCacheData().hits, 1);
    solver.Reset();
    EXPECT_EQ(solver.Solve(stateAt(4, 5), stateAt(10, 5), path, cost), Result::NoSolution);
}

TEST_F(RoutingTest, TheNearStatesAreThoseWithinTheCost) {
    PathSolver solver(routing_, 250, 6, false);
    // Cost 1 reaches the state itself and its four straight neighbours. At 1.15 the four diagonal
    // ones join, which makes 9.
    for (const auto& [cost, count] : {std::pair{1.0f, 5u}, {1.15f, 9u}}) {
        PathVector<StateCost> near;
        solver.SolveForNearStates(stateAt(20, 20), near, cost);
        EXPECT_EQ(near.size(), count);
    }
}

} // namespace
