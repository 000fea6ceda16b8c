/*
 * Feeds short XML fragments to the level and map loaders and checks what they make of them, then
 * checks how a level's index leads to its file, its chapter's picture and its damage factor. The
 * helpers wrap a fragment in its root element, so a test spells out just the part it is about.
 * Parsed levels and maps are separate objects, but MapInfo::MAPX and the losses kept behind
 * LevelAdapter are static and outlive them. Tests that read those must therefore load first and
 * read straight afterwards.
 */
#include "battle/LevelAdapter.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "framework/Xml.h"
#include "support/FreshStart.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

LevelInfo levelOf(const std::string& body) {
    LevelInfo level;
    level.load(xml::parse("<level>" + body + "</level>"));
    return level;
}

// at(0) throws when no wave was parsed, so a broken fragment ends the test instead of passing as
// an empty wave.
WaveInfo waveOf(const std::string& enemies) { return levelOf("<waves><w>" + enemies + "</w></waves>").waves.at(0); }

/// As "name+delay".
std::vector<std::string> scheduleOf(const WaveInfo& wave) {
    std::vector<std::string> entries;
    // The delay must stay an integer for the expected strings to match: std::to_string would write
    // a float with six decimals.
    for (const EnemyInfo& enemy : wave.enemies) entries.push_back(enemy.name + '+' + std::to_string(enemy.delay));
    return entries;
}

MapInfo mapOf(const std::string& body) {
    MapInfo map;
    map.load(xml::parse("<map>" + body + "</map>"));
    return map;
}

TEST(LevelInfoTest, AWaveIsOrderedByItsTimesOnlyWhenItsFirstEnemyHasOne) {
    // The times 3000, 1000, 1000 are sorted and turned into gaps from the enemy before: b waits
    // 1000, c 0 and a 2000. Enemies with equal times keep the order of the file.
    EXPECT_THAT(scheduleOf(waveOf(R"(<e n="a" wd="3000"/><e n="b" wd="1000"/><e n="c" wd="1000"/>)")),
                ElementsAre("b+1000", "c+0", "a+2000"));
    // The first enemy has no wd, so the file's order stands, d is taken as the gap, and the wd of
    // b is ignored.
    EXPECT_THAT(scheduleOf(waveOf(R"(<e n="a" d="700"/><e n="b" d="50" wd="10"/>)")), ElementsAre("a+700", "b+50"));
    // An entry without a name adds no enemy but shifts the next one: the gap of 2000 - 1000 is cut
    // by 500, which leaves b with 500.
    EXPECT_THAT(scheduleOf(waveOf(R"(<e n="a" wd="1000"/><e d="-500"/><e n="b" wd="2000"/>)")),
                ElementsAre("a+1000", "b+500"));
}

TEST(LevelInfoTest, TheFactorsOfLevelWaveAndEnemyMultiplyAndNeverGoNegative) {
    // The fragment closes a waves element that the callers open, so that they can vary
    // levelFactor.
    const std::string wave = R"(<w waveFactor="3"><e n="a" f="0.5" hp_f="4"/></w></waves>)";
    const EnemyInfo enemy = levelOf(R"(<waves levelFactor="2">)" + wave).waves.at(0).enemies.at(0);
    // Health takes the product of the four factors, 2 x 3 x 0.5 x 4 = 12. Damage leaves out hp_f
    // and comes to 3.
    EXPECT_FLOAT_EQ(enemy.hpFactor, 12);
    EXPECT_FLOAT_EQ(enemy.damageFactor, 3);
    // The product would be -12 here and is held at 0.
    EXPECT_EQ(levelOf(R"(<waves levelFactor="-2">)" + wave).waves.at(0).enemies.at(0).hpFactor, 0);
}

TEST(LevelInfoTest, AMissionNeedsItsAttributesAndTheFirstLimitOfATowerWins) {
    for (const char* incomplete : {"<woodCollect/>", R"(<killer count="3"/>)", "<picnic/><defense/>"})
        EXPECT_FALSE(levelOf(std::string("<mission>") + incomplete + "</mission>").mission) << incomplete;
    // A mission is an optional that is filled once the needed attributes are there; value() throws
    // if it is empty.
    EXPECT_EQ(levelOf(R"(<mission><killer count="3" target="Ogre"/></mission>)").mission.value().target, "Ogre");

    const LevelInfo level = levelOf(R"(<limit><tower_level_limit><cannon maxLevel="1"/><cannon maxLevel="2"/>
        </tower_level_limit><skill_and_prop_limit><freeze enabled="false"/></skill_and_prop_limit></limit>)");
    // The second cannon entry does not overwrite the first. A tower without an entry gives a null
    // pointer, so callers must test for it.
    EXPECT_EQ(level.getTowerLimitInfo("cannon")->maxLevel, 1);
    EXPECT_EQ(level.getTowerLimitInfo("bunker"), nullptr);
    EXPECT_FALSE(level.skillAndPropLimit.freeze);
    // A skill that the limits do not mention stays allowed.
    EXPECT_TRUE(level.skillAndPropLimit.fireRain);
}

TEST(LevelInfoTest, WrittenWavesReadBackOnlyFromTheSameOrigin) {
    const WaveInfo wave = waveOf(R"(<e n="a" wd="400" r="2" f="1.5"/><e n="b" wd="900"/>)");
    const xml::Element text = xml::parse(LevelInfo::writeWaves({wave, wave}, 77, 5));
    int seed = 0;
    // The text was written for origin 5. Asking for 6 yields no waves, yet the seed is still
    // handed out through the reference.
    EXPECT_THAT(LevelInfo::parseWaves(text, seed, 6), IsEmpty());
    EXPECT_EQ(seed, 77);

    const auto waves = LevelInfo::parseWaves(text, seed, 5);
    ASSERT_EQ(waves.size(), 2u);
    // Loading turned the times 400 and 900 into gaps of 400 and 500. Writing must keep those gaps,
    // or reading them back would give another schedule.
    EXPECT_EQ(scheduleOf(waves[1]), scheduleOf(wave));
    EXPECT_EQ(waves[1].enemies[0].roadIndex, 2);
    EXPECT_FLOAT_EQ(waves[1].enemies[0].damageFactor, 1.5);
}

TEST(MapInfoTest, ARoadsLengthLeavesOutWormholesAndTheLastSegment) {
    const MapInfo map = mapOf(R"(<roads>
        <r><p>{0,0}</p><p>{30,40}</p><p>{900,40}</p></r>
        <r><p>{0,0}</p><p>{10,0}</p><wormhole duration="2"/><p>{110,60}</p></r>
        <r><wormhole/><p>{5,5}</p><p>{9,5}</p></r></roads>)");
    ASSERT_EQ(map.getRoads().size(), 3u);
    // The first segment is 50 long (30, 40, 50). The 870 from there to the last point do not
    // count.
    EXPECT_FLOAT_EQ(map.getRoads()[0].length, 50);
    EXPECT_FLOAT_EQ(map.getRoads()[1].length, 10);
    // A wormhole becomes a point of its own, halfway between its neighbours: (10,0) and (110,60)
    // give (60,30). The steps into and out of it add nothing to the length of 10.
    EXPECT_EQ(map.getRoads()[1].points[2].position, Vec2(60, 30));
}

TEST(MapInfoTest, TheTerrainsLengthGivesTheGridsWidthAndAWrongOneNoGrid) {
    const auto cellsOf = [](int length) {
        return mapOf("<terrain>" + std::string(length, '0') + "</terrain>").getMapData().size();
    };
    // Both accepted lengths make 72 rows: 156 x 72 = 11232 and 120 x 72 = 8640. MAPX is static and
    // follows the last terrain loaded, so it has to be read before the next call of cellsOf.
    EXPECT_EQ(cellsOf(11232), 11232u);
    EXPECT_EQ(MapInfo::MAPX, 156);
    EXPECT_EQ(cellsOf(8640), 8640u);
    EXPECT_EQ(MapInfo::MAPX, 120);
    EXPECT_EQ(cellsOf(8641), 0u);
}

TEST(MapInfoTest, EmptyRoadGroupsAreDropped) {
    EXPECT_THAT(mapOf(R"(<roadMode roads="[[0,1],[],[2]]"/>)").getRoadMode(),
                ElementsAre(ElementsAre(0, 1), ElementsAre(2)));
}

TEST(LevelAdapterTest, AnIndexNamesItsFileAndItsChaptersPictures) {
    // Three stages make a chapter: 45 gives (45 - 1) / 3 + 1 = 15 and stage 3. Hard levels count
    // afresh from 46 and missions from 91, while 105 is taken off an endless index: 120 becomes 15
    // and 1000 becomes 895.
    EXPECT_EQ(LevelAdapter::getLevelFile(45), "data/levels/level15_3.xml");
    EXPECT_EQ(LevelAdapter::getLevelFile(46), "data/levels_hard/level1_1.xml");
    EXPECT_EQ(LevelAdapter::getLevelFile(91), "data/levels_mission/level1.xml");
    EXPECT_EQ(LevelAdapter::getLevelFile(120), "data/levels_endless/level15.xml");
    EXPECT_EQ(LevelAdapter::getLevelNameForStat(1000), "世界BOSS 895");
    for (const auto& [level, chapter] : {std::pair{0, 1}, {49, 2}, {108, 3}, {10000, 4}})
        EXPECT_EQ(LevelAdapter::getPortalDownTextureName(level), "portal_" + std::to_string(chapter) + ".png");
}

TEST(LevelAdapterTest, LosingTheSameLevelAgainAndAgainMakesItEasier) {
    // The factor is read before the round's own loss, so it reflects the losses of earlier rounds:
    // 0.04 more for each of the first three, then 1.151 after the fourth.
    for (const float factor : {1.0f, 1.04f, 1.08f, 1.12f, 1.151f}) {
        LevelAdapter::gameOnLoad(47);
        EXPECT_FLOAT_EQ(LevelAdapter::getDamageFactor(47), factor);
        LevelAdapter::gameOnLose(47);
    }
    // Loading a different level forgets the losses, so even the old level's factor is back at 1.
    LevelAdapter::gameOnLoad(48);
    EXPECT_EQ(LevelAdapter::getDamageFactor(47), 1);
}

TEST(LevelAdapterTest, ANewGameOwesNothingToTheLossesOfTheLast) {
    LevelAdapter::gameOnLoad(47);
    LevelAdapter::gameOnLose(47);
    // Without a raised factor at this point the last check would pass even if freshStart() cleared
    // nothing.
    ASSERT_GT(LevelAdapter::getDamageFactor(47), 1);
    freshStart();
    LevelAdapter::gameOnLoad(47);
    EXPECT_EQ(LevelAdapter::getDamageFactor(47), 1);
}

} // namespace
