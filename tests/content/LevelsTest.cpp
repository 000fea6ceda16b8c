// The game's own maps and levels, read by its own loaders: what the tutorial, the router and the bag count on.

#include "battle/LevelAdapter.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "battle/routing/MapRouting.h"
#include "drive/Session.h"
#include "framework/Xml.h"
#include "ui/campaign/LevelTunables.h"

using namespace testing;
using engine::Vec2;

namespace {

// One level with its map and a router over that map's grid. The level is loaded first because it
// names the map file. The router points into the map member, so a copy of this struct would still
// route over the original's grid.
struct Battlefield {
    explicit Battlefield(int index) {
        EXPECT_TRUE(level.loadWithFile(LevelAdapter::getLevelFile(index)));
        EXPECT_TRUE(map.loadWithFile(level.map));
        router.setMapData(&map.getMapData());
    }

    // The level picks one of the map's sets of build sites; at() throws if the map has no such
    // set.
    const std::vector<Vec2>& sites() const { return map.getTowerLocations().at(level.towerLocationIndex); }

    bool connects(Vec2 from, Vec2 to) {
        std::vector<Vec2> path;
        return router.route(from, to, path);
    }

    bool brings(const std::string& enemy) const {
        return std::ranges::any_of(level.waves, [&](const WaveInfo& wave) {
            return std::ranges::count(wave.enemies, enemy, &EnemyInfo::name) > 0;
        });
    }

    LevelInfo level;
    MapInfo map;
    MapRouting router;
};

class Levels : public Test {
    // No test uses the session by name; it is held so that a game exists for as long as the test
    // runs.
    Session session_;
};

TEST_F(Levels, LieWhereTheTutorialPoints) {
    // The site is an index into sites() and must lie exactly at the position. The points of
    // openGround must be reachable for the router.
    const struct {
        int level;
        int site;
        Vec2 position;
        std::vector<Vec2> openGround;
    } lessons[] = {
        {1, 1, {382, 229}, {{238, 275}}},
        {1, 3, {140, 265}, {}},
        {2, 3, {330, 298}, {{518, 330}, {270, 235}, {228, 245}, {228, 265}}},
        {3, 3, {387, 228}, {{188, 305}, {188, 325}, {450, 190}}},
        {4, 3, {468, 191}, {}},
        {7, 0, {363, 70}, {}},
    };
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(lesson.level);
        const Battlefield field(lesson.level);
        EXPECT_EQ(field.sites().at(lesson.site), lesson.position);
        for (Vec2 point : lesson.openGround) EXPECT_TRUE(field.router.isReachable(point));
        // The prop bag pushes the spells out from under the hints.
        EXPECT_EQ(field.level.skillAndPropLimit.prop, lesson.level >= 4);
    }
    const Battlefield first(1);
    EXPECT_EQ(first.map.getTips().at(0).position, Vec2(60, 373));
    EXPECT_EQ(first.map.getSigns().at(0).position, Vec2(900, 243));
}

TEST_F(Levels, LetAHeroWalkToEveryBuildSiteAndRoad) {
    // A step of three picks the last stage of each chapter, as 45 is stage 3 of chapter 15.
    for (int index = 3; index <= LevelAdapter::kLastNormalLevel; index += 3) {
        SCOPED_TRACE(index);
        Battlefield field(index);
        // The walk starts where the level places its first hero; a level without heroes makes at()
        // throw.
        const Vec2 post = field.level.heroes.at(0).position;
        for (Vec2 site : field.sites()) EXPECT_TRUE(field.connects(post, site));
        // The sixth point stands for the road, so a road with fewer points ends the test with an
        // exception.
        for (const Road& road : field.map.getRoads()) EXPECT_TRUE(field.connects(post, road.points.at(5).position));
    }
}

TEST_F(Levels, BringTheEnemiesThatTheBagSendsThePlayerFor) {
    const xml::Element fragments = xml::load("data/equipmentsys.xml"), places = xml::load("data/equipment_level.xml");
    std::map<std::string, std::string> carriers;
    // Maps a fragment's name to the enemy that carries it. A name listed twice keeps its last
    // carrier.
    for (const auto& fragment : fragments.child("fragments").children())
        carriers[fragment.getString("n")] = fragment.getString("e");
    // An empty table would make the lookups below fail with an exception that says less.
    ASSERT_THAT(carriers, Not(IsEmpty()));

    for (const auto& fragment : places.child("fragments").children()) {
        // at() throws for a fragment that has places but no entry in the first table.
        const std::string& carrier = carriers.at(fragment.getString("n"));
        for (const auto& place : fragment.children()) {
            // The table speaks of level, sublevel and mode, while level files are found by a
            // single index, so the three are converted first.
            const int index =
                LevelTunables::getGlobalLevel(place.getInt("level"), place.getInt("sublevel"), place.getString("mode"));
            EXPECT_TRUE(Battlefield(index).brings(carrier)) << carrier << " in level " << index;
        }
    }
}

} // namespace
