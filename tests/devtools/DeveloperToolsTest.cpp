/*
 * Runs the developer tools for real and checks what they leave behind: report files, on-screen
 * text, game speed and log lines. The dump tests read the written files back through linesOf and
 * split, then compare them with totals worked out here from the same level data. Those totals must
 * round at the same points as the dumps, so the order of casts and additions matters. The overlay
 * tests go through openOverBattle, which puts a tool on top of a running battle.
 */
#include "battle/BattleAccess.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/EndlessWaveCache.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "devtools/DebugLayer.h"
#include "devtools/LevelStatistics.h"
#include "devtools/MapEditorLayer.h"
#include "devtools/SelfTests.h"
#include "devtools/SpeedControlLayer.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "framework/Format.h"
#include "framework/Game.h"
#include "framework/ResourceUtil.h"
#include "ui/Layout.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyProto.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

// Empty parts in the middle are kept, but a trailing separator adds none: "a,,b" gives three parts
// and "a,b," gives two. A file that ends in a newline therefore has no extra last line.
std::vector<std::string> split(const std::string& text, char separator) {
    std::istringstream stream(text);
    std::vector<std::string> parts;
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// A file that can't be opened reads as no lines at all, so callers check the size or use at()
// before relying on a row.
std::vector<std::string> linesOf(const std::string& file) {
    std::ifstream stream(engine::files::getWritablePath() + file);
    return split({std::istreambuf_iterator<char>(stream), {}}, '\n');
}

class DeveloperToolsTest : public testing::Test {
protected:
    // Dialogs are closed before the tool is created, so the back presses are spent on them and the
    // tool ends up over a bare battle.
    template <class Tool>
    Tool* openOverBattle() {
        session_.startBattle(18);
        session_.wait(1);
        while (!inspect::dialogNames().empty()) session_.pressBack();
        auto* tool = engine::create<Tool>();
        ui::showOnScene(tool, 100);
        session_.step();
        return tool;
    }

    // The test framework builds a new fixture for each test, so each one starts with its own
    // session.
    Session session_{{.profile = "veteran"}};
};

TEST_F(DeveloperToolsTest, TheCampaignDumpCoversEveryLevelWithoutABattle) {
    LevelStatistics::dumpCampaign();
    const auto lines = linesOf("LevelInfo.csv");
    // One heading plus 120 levels, which makes a level's index also its line number.
    ASSERT_EQ(lines.size(), 121u);
    for (int index = 1; index <= 120; ++index) {
        const std::string& line = lines[index];
        const auto cells = split(line, ',');
        ASSERT_EQ(cells.size(), split(lines.front(), ',').size()) << line;
        // Each level in its place: the campaign, the hard campaign, the expedition and the endless levels.
        EXPECT_EQ(cells[0], LevelAdapter::getLevelName(index));
        for (const int column : {1, 2, 3, 7}) EXPECT_GT(std::stoi(cells[column]), 0) << line;
    }
}

// A wave's health and the wood drop their fractions at every enemy that is added.
TEST_F(DeveloperToolsTest, TheCampaignDumpAddsInWholeNumbers) {
    constexpr int kLevel = 2;
    LevelInfo level;
    ASSERT_TRUE(level.loadWithFile(LevelAdapter::getLevelFile(kLevel)));
    int wood = 0, totalHp = 0;
    std::vector<int> waveHp;
    for (const WaveInfo& wave : level.waves) {
        int hp = 0;
        for (const EnemyInfo& entry : wave.enemies) {
            const EnemyProto& proto = *UnitFactory::getInstance()->getEnemyProto(entry.name);
            // The cast covers the running sum, not just the new term: two enemies of 10.6 give 10,
            // then 20.6 cut to 20, where a single cut at the end would give 21.
            hp = static_cast<int>(hp + static_cast<float>(proto.hp.getValue()) * entry.hpFactor);
            wood = static_cast<int>(wood + static_cast<float>(proto.wood) * entry.woodFactor);
        }
        waveHp.push_back(hp);
        // Adds wave figures that are already whole, so nothing more is lost here.
        totalHp += hp;
    }

    LevelStatistics::dumpCampaign();
    const auto cells = split(linesOf("LevelInfo.csv").at(kLevel), ',');
    EXPECT_EQ(std::stoi(cells[5]), wood);
    EXPECT_EQ(std::stoi(cells[7]), totalHp);
    // The last 20 cells of a row hold the health of each wave, so they are found from the end: in
    // a row of 32 cells, wave one is at 12. The level must not have more than 20 waves.
    const std::size_t firstWave = cells.size() - 20;
    for (std::size_t wave = 0; wave < waveHp.size(); ++wave)
        EXPECT_EQ(std::stoi(cells[firstWave + wave]), waveHp[wave]);
}

TEST_F(DeveloperToolsTest, TheEndlessDumpReportsAHundredWavesOfEachLevel) {
    LevelStatistics::dumpEndless(false);
    const auto summary = linesOf("LevelInfo_endless.csv");
    // A heading and fifteen levels, so row 1 belongs to Level1.xml.
    ASSERT_EQ(summary.size(), 16u);
    for (int number = 1; number <= 15; ++number) {
        EXPECT_THAT(summary[number], StartsWith(corvane::format("Level%d.xml,", number)));
        const auto report = linesOf(corvane::format("LevelInfo_%d.txt", number));
        ASSERT_EQ(report.size(), 100u) << number;
        EXPECT_THAT(report.front(), StartsWith("Wave 1: Hp = "));
        EXPECT_THAT(report.back(), StartsWith("Wave 100: Hp = "));
    }
}

/// An endless level and its map, read as the dumps read them.
struct EndlessLevel {
    // Pairs with number 1 in the report and cache names used below.
    static constexpr int kIndex = 106;

    EndlessLevel() {
        // MAPX is static and so outlives this object; it is put back after the map is read, so
        // that later code sees the column count it had before.
        const int columns = MapInfo::MAPX;
        // The order counts: the map's name comes from the level file, and the last test makes sure
        // the generator settings exist. Check loaded before using generateWavesInfo.
        loaded = level.loadWithFile(LevelAdapter::getLevelFile(kIndex)) && map.loadWithFile(level.map) &&
                 level.generateWavesInfo;
        MapInfo::MAPX = columns;
    }
    // Keeps the fraction, leaving each caller to decide when to cut; an unknown enemy counts as 0.
    static float hpOf(const EnemyInfo& entry) {
        const EnemyProto* proto = UnitFactory::getInstance()->getEnemyProto(entry.name);
        return proto ? static_cast<float>(proto->hp.getValue()) * entry.hpFactor : 0;
    }

    LevelInfo level;
    MapInfo map;
    bool loaded = false;
};

// A running total is cut once, not summed from figures that were cut.
TEST_F(DeveloperToolsTest, TheEndlessReportCutsItsRunningHealthOnlyAtTheEnd) {
    LevelStatistics::dumpEndless(false);
    const std::string seed = split(linesOf("LevelInfo_endless.csv").at(1), ',').at(1);
    EndlessLevel endless;
    ASSERT_TRUE(endless.loaded);
    // Drops a leading '!' so that "!4321" is read as 4321. The seed has to be set before any wave
    // is generated, or the waves would differ from the reported ones.
    endless.level.generateWavesInfo->seed = std::stoi(seed.substr(seed.starts_with('!') ? 1 : 0));
    while (endless.level.waves.size() < 100) appendGeneratedWaves(endless.level, endless.map, EndlessLevel::kIndex);

    const auto report = linesOf("LevelInfo_1.txt");
    ASSERT_EQ(report.size(), 100u);
    float total = 0;
    int cutEachTime = 0;
    for (std::size_t wave = 0; wave < report.size(); ++wave) {
        // Each wave is summed by itself before joining the total, because float sums can depend on
        // how they are grouped.
        float hp = 0;
        for (const EnemyInfo& entry : endless.level.waves[wave].enemies) hp += EndlessLevel::hpOf(entry);
        total += hp;
        cutEachTime += static_cast<int>(hp);
        EXPECT_THAT(report[wave], HasSubstr(corvane::format(", totalHp = %d,", static_cast<int>(total))));
    }
    // Guards the test itself: waves of 10.6 and 10.6 total 21 when cut once and 20 when cut each
    // time. If both ways agreed, the checks above would prove nothing.
    EXPECT_NE(cutEachTime, static_cast<int>(total)) << "the waves' health has no fractions to lose";
}

// Too few waves kept on disk are not padded or added to: twenty are made afresh from the kept seed.
TEST_F(DeveloperToolsTest, TheCampaignDumpMakesTheWavesOfAnEndlessLevelWithTooFewKept) {
    constexpr int kSeed = 4321;
    EndlessLevel endless;
    ASSERT_TRUE(endless.loaded);
    WaveInfo kept;
    kept.enemies.push_back({.name = LevelStatistics::enemyKinds().front()->name, .waveDelay = 0});
    const std::string cache = engine::files::getWritablePath() + "endless_g/Level1.xml";
    std::filesystem::create_directories(std::filesystem::path(cache).parent_path());
    // Read before the seed is replaced below, since the cache file records the level's own seed
    // beside the one its waves were made from.
    const int storedSeed = endless.level.generateWavesInfo->seed;
    ASSERT_TRUE(engine::files::write(
        cache, ResourceEncryptUtil::encrypt(LevelInfo::writeWaves({kept}, kSeed, storedSeed)).value()));

    endless.level.generateWavesInfo->seed = kSeed;
    appendGeneratedWaves(endless.level, endless.map, EndlessLevel::kIndex);
    std::vector<int> waveHp;
    for (const WaveInfo& wave : endless.level.waves) {
        float hp = 0;
        // Cut after every enemy, as in the campaign dump and unlike the endless report.
        for (const EnemyInfo& entry : wave.enemies) hp = std::trunc(hp + EndlessLevel::hpOf(entry));
        waveHp.push_back(static_cast<int>(hp));
    }

    LevelStatistics::dumpCampaign();
    const auto cells = split(linesOf("LevelInfo.csv").at(EndlessLevel::kIndex), ',');
    EXPECT_EQ(cells.at(2), "20");
    std::vector<int> dumped;
    for (std::size_t cell = cells.size() - 20; cell < cells.size(); ++cell) dumped.push_back(std::stoi(cells[cell]));
    // Comparing whole lists also requires exactly twenty generated waves.
    EXPECT_EQ(dumped, waveHp);
}

TEST_F(DeveloperToolsTest, AnEnemyRowSpawnsOnlyInABattle) {
    ui::showOnScene(engine::create<DebugLayer>(), 100);
    // The same tap is made with and without a battle, so the battle is what makes the difference.
    session_.tap({400, 390});
    EXPECT_FALSE(inspect::findText("生成怪物"));

    openOverBattle<DebugLayer>();
    session_.tap({400, 390});
    ASSERT_EQ(battle::enemies().getEnemies().size(), 1u);
    // The name is taken from the spawned enemy, so the test does not depend on which kind the row
    // holds.
    EXPECT_TRUE(inspect::findText("生成怪物 " + (*battle::enemies().getEnemies().begin())->getName()));
}

TEST_F(DeveloperToolsTest, TheOverlaySetsTheSpeedAndInspectsAUnit) {
    // The scale is uneven: 50 is normal speed, and above it each point adds 0.3, so 60 gives 1 +
    // 10 * 0.3 = 4 and 100 gives 16.
    for (const auto& [percent, speed] : {std::pair{0, 0.0f}, {25, 0.25f}, {50, 1.0f}, {60, 4.0f}, {100, 16.0f}})
        EXPECT_NEAR(SpeedControlLayer::speedAt(percent), speed, 1e-4);

    openOverBattle<SpeedControlLayer>();
    session_.drag({480, 20}, {900, 20});
    EXPECT_FLOAT_EQ(corvane::Game::getInstance()->getGameSpeed(), 16);

    EnemyInfo entry;
    entry.name = "Goblin";
    battle::enemies().produceEnemy(entry)->showInfo();
    EXPECT_TRUE(inspect::findText("moveType: ground\nname:   Goblin"));
    session_.tap({480, 570});
    EXPECT_FALSE(inspect::findText("name:   Goblin"));
}

TEST_F(DeveloperToolsTest, TheMapEditorPrintsTheSitesAndANewOne) {
    auto* editor = openOverBattle<MapEditorLayer>();
    const auto& sites = battle::level().towerLocations;
    editor->addNewPortal();
    const std::string text = editor->printPos();
    EXPECT_THAT(text, StartsWith(corvane::format("\n<tower_location>\n<p>{%.0f,%.0f}</p>", sites[0].x, sites[0].y)));
    // Each position opens one brace and splitting gives one part more than there are braces: 8
    // sites and the new one make 9 braces and 10 parts.
    EXPECT_EQ(split(text, '{').size(), sites.size() + 2);
    // Printing again must give the same text, so nothing may pile up between calls.
    EXPECT_EQ(editor->printPos(), text);
}

TEST_F(DeveloperToolsTest, TheSelfTestsReadBackWhatTheyWrote) {
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it is removed below before lines goes out of scope.
    // Each view is copied into a string to outlast the call.
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    corvane::CVTest::testBase64();
    corvane::CVTest::testCVUserDefault();
    engine::setLogSink({});
    // Other lines and their order are ignored. The number is too large for 32 bits, so a narrowed
    // value would show up.
    EXPECT_THAT(lines, IsSupersetOf({"en int64 --> aW50NjQ=", "de int64 --> int64", "get int64 --> 1235353523400"}));
    EXPECT_THAT(lines, Contains(AllOf(StartsWith("get string3"), HasSubstr("沼泽"))));
}

} // namespace
