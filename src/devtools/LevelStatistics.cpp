/*
 * Turns level files into tables of figures, one row per level. Each row function loads a level and
 * its map into local objects, gets the waves from the file, the cache or the generator, and adds
 * them one by one to a Tally, whose sums become the row. Titles and rows both take their kind
 * columns from enemyKinds, which keeps them aligned. The endless dump also compares each wave with
 * the level's curves and saves that as a report of its own.
 */
#include "devtools/LevelStatistics.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/GlobalConfig.h"
#include "arena/RankListAdapter.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/EndlessWaveCache.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "framework/CVUserDefault.h"
#include "framework/FileUtil.h"
#include "framework/Format.h"
#include "framework/Log.h"
#include "units/enemies/EnemyProto.h"

using corvane::cvlog;
using corvane::format;

namespace LevelStatistics {
namespace {

constexpr int kFirstEndlessLevel = 106;
constexpr int kLastLevel = 120;
// Both the number of health columns and the cap on an endless level's waves. A level with more
// waves in its file still counts them all in its sums.
constexpr std::size_t kCampaignColumns = 20;
/// Of generated waves, for an endless level without enough of them on disk, as a battle makes them.
constexpr int kCampaignBatches = 3;
constexpr std::size_t kEndlessWaves = 100;
constexpr int kLeastBossLevel = 3;
constexpr int kManyRetries = 20;

/// What the waves added so far amount to.
struct Tally {
    void add(const WaveInfo& wave);
    int timeWood() const {
        return static_cast<int>(countdownMs / 1000 * GlobalConfig::getInstance()->getFloatValue("woodPerSecond"));
    }
    /// The waves' health, each cut to a whole number first.
    int totalHp() const;
    /// The waves' health summed, then cut.
    int runningHp() const;
    /// The counts of the kinds, and the health of that many waves.
    std::string columns(std::size_t waves) const;

    std::map<std::string, int> counts;
    // One entry per added wave, so its size is also the number of the latest wave.
    std::vector<float> waveHp;
    float wood = 0;
    float countdownMs = 0;
    int enemies = 0;
    int bosses = 0;
    /// The campaign's sums drop their fractions at each addition.
    bool keepsWholeNumbers = false;
};

void Tally::add(const WaveInfo& wave) {
    // A wave without enemies still gets its entry, of 0. The reference holds because nothing else
    // is added to waveHp during the loop.
    float& hp = waveHp.emplace_back();
    for (const EnemyInfo& entry : wave.enemies) {
        const EnemyProto* proto = UnitFactory::getInstance()->getEnemyProto(entry.name);
        // An unknown name adds to none of the sums or counts.
        if (!proto) {
            cvlog("cannot find enemy proto %s", entry.name);
            continue;
        }
        // With whole numbers, three enemies of 10.5 health come to 10, 20 and 30; without, to
        // 31.5.
        const auto sum = [this](float total, float part) {
            return keepsWholeNumbers ? std::trunc(total + part) : total + part;
        };
        hp = sum(hp, static_cast<float>(proto->hp.getValue()) * entry.hpFactor);
        wood = sum(wood, static_cast<float>(proto->wood) * entry.woodFactor);
        bosses += proto->bossLevel >= kLeastBossLevel;
        ++enemies;
        ++counts[entry.name];
    }
    countdownMs += static_cast<float>(std::max(wave.tipDur, 0));
}

int Tally::totalHp() const {
    int total = 0;
    for (float hp : waveHp) total += static_cast<int>(hp);
    return total;
}

// Two waves of 10.6 give 21 here, but 20 in totalHp.
int Tally::runningHp() const {
    float total = 0;
    for (float hp : waveHp) total += hp;
    return static_cast<int>(total);
}

// Walks enemyKinds as header does, so figures and titles share their order. Kinds and waves that
// are missing show 0, which keeps the rows equally wide.
std::string Tally::columns(std::size_t waves) const {
    std::string text;
    for (const EnemyProto* kind : enemyKinds())
        text += format(",%d", counts.contains(kind->name) ? counts.at(kind->name) : 0);
    for (std::size_t i = 0; i < waves; ++i) text += format(",%d", i < waveHp.size() ? static_cast<int>(waveHp[i]) : 0);
    return text + '\n';
}

float average(float total, int count) { return count > 0 ? total / static_cast<float>(count) : 0; }

std::string header(std::string text, std::size_t waves) {
    for (const EnemyProto* kind : enemyKinds()) text += ',' + kind->name;
    for (std::size_t wave = 1; wave <= waves; ++wave) text += ",waveHp:" + std::to_string(wave);
    return text + '\n';
}

void save(const std::string& file, const std::string& text) {
    corvane::FileUtil::writeToFile(engine::files::getWritablePath() + file, text);
}

/// Reading a map sets the grid's width, which belongs to the battle that may be running.
bool loadAside(MapInfo& map, const std::string& file) {
    const int columns = MapInfo::MAPX;
    const bool loaded = !file.empty() && map.loadWithFile(file);
    // Runs after a failed load as well.
    MapInfo::MAPX = columns;
    return loaded;
}

int countSites(const LevelInfo& level, MapInfo& map) {
    const auto& sets = map.getTowerLocations();
    const bool hasSet = level.towerLocationIndex >= 0 && level.towerLocationIndex < std::ssize(sets);
    return hasSet && !map.getMapData().empty() ? static_cast<int>(sets[level.towerLocationIndex].size()) : 0;
}

// A level or map that fails to load still gets a row, made from whatever the level holds by then.
std::string campaignRow(int index) {
    LevelInfo level;
    MapInfo map;
    const bool hasMap = level.loadWithFile(LevelAdapter::getLevelFile(index)) && loadAside(map, level.map);
    if (hasMap && index >= kFirstEndlessLevel && level.generateWavesInfo) {
        // Cached waves count only if there are at least 20 of them; a shorter list is dropped
        // whole and generated anew. Either way the level ends with at most 20.
        readCachedWaves(level, index);
        if (level.waves.size() < kCampaignColumns) {
            cvlog("BattleMgr::generate 60 waves");
            level.waves.clear();
            for (int batch = 0; batch < kCampaignBatches; ++batch) appendGeneratedWaves(level, map, index);
        }
        if (level.waves.size() > kCampaignColumns) level.waves.resize(kCampaignColumns);
    }

    Tally tally{.keepsWholeNumbers = true};
    for (const WaveInfo& wave : level.waves) tally.add(wave);
    // The divisor is at least 1, so a level without enemies shows 0 health per enemy.
    return format("%s,%d,%d,%d,%d,%d,%d,%d, %d", LevelAdapter::getLevelName(index), countSites(level, map),
                  level.waves.size(), tally.enemies, level.initialWood, static_cast<int>(tally.wood), tally.timeWood(),
                  tally.totalHp(), tally.totalHp() / std::max(tally.enemies, 1)) +
           tally.columns(kCampaignColumns);
}

/// Adds the wave to the tally, and compares it with what the level's curves ask for.
std::string reportWave(const WaveInfo& wave, const GenerateWavesInfo& curves, Tally& tally) {
    // Taken before the wave is added, so that the difference at the end is this wave's own bosses.
    const int bossesBefore = tally.bosses;
    tally.add(wave);
    const int number = static_cast<int>(tally.waveHp.size());
    const int count = static_cast<int>(wave.enemies.size());
    const float hp = tally.waveHp.back();
    // number / 5 is a whole division, so the larger step comes with each fifth wave. With a start
    // of 1000, steps of 50 and 200 and a factor of 1, wave 12 plans 1000 + 11 * 50 + 2 * 200 =
    // 1950.
    const int plannedHp = static_cast<int>((curves.initialWaveTotalHp + (number - 1) * curves.waveTotalHpDelta +
                                            number / 5 * curves.waveTotalHpDeltaPerFiveWave) *
                                           curves.globalLevelFactor);
    const int plannedHpEach =
        static_cast<int>(curves.globalLevelFactor * (curves.initialHpPerEnemy + (number - 1) * curves.hpPerEnemyDelta));
    // Planned figures stand in brackets. The planned number of enemies is the planned health over
    // the planned health of one: 1950 and 210 give 9. The delay is that of the wave's last entry.
    return format(
        "Wave %d: Hp = %.0f(%d), num = %d(%d), hpPerEnemy = %d(%d), maxWaveDelay = %ds, totalHp = %d, totalWood = %d, "
        "totalEnemyNum = %d, woodPerEnemy = %.1f, retry=%d, bossCount=%d\n",
        number, hp, plannedHp, count, static_cast<int>(average(plannedHp, plannedHpEach)),
        static_cast<int>(average(hp, count)), plannedHpEach, count > 0 ? wave.enemies.back().waveDelay / 1000 : 0,
        tally.runningHp(), static_cast<int>(tally.wood), tally.enemies, average(tally.wood, tally.enemies),
        wave.retryCount, tally.bosses - bossesBefore);
}

/// Also writes the level's report. Empty for a level that is left out.
std::string endlessRow(int index, bool onlyUnseeded) {
    LevelInfo level;
    MapInfo map;
    if (!level.loadWithFile(LevelAdapter::getLevelFile(index)) || !loadAside(map, level.map)) return {};
    // Levels without curves, or with waves in their own file, get neither row nor report.
    if (!level.generateWavesInfo || !level.waves.empty()) return {};

    // A reference, so the seed set below is the one the generator finds in level.
    GenerateWavesInfo& curves = *level.generateWavesInfo;
    const bool drawsSeed = curves.seed == 0;
    if (onlyUnseeded && !drawsSeed) return {};
    // A seed of 0 counts as unset; the clock then supplies one from 0 to 999999.
    if (drawsSeed) curves.seed = static_cast<int>(engine::platform::wallClockMicroseconds() % 1'000'000);
    // Copied before the generation, so the row names the seed that the waves began with.
    const int firstSeed = curves.seed;
    cvlog("generateWave seed = %d", firstSeed);
    while (level.waves.size() < kEndlessWaves) appendGeneratedWaves(level, map, index);

    Tally tally;
    std::string report;
    int retries = 0;
    for (const WaveInfo& wave : level.waves) {
        report += reportWave(wave, curves, tally);
        retries += wave.retryCount;
    }
    cvlog("totalBossCount = %d", tally.bosses);
    const int number = RankListAdapter::convertToEndlessRankingLevelIndex(index);
    save(format("LevelInfo_%d.txt", number), report);

    const auto hardWaves =
        std::ranges::count_if(level.waves, [](const WaveInfo& wave) { return wave.retryCount >= kManyRetries; });
    // A ! marks a seed drawn from the clock, and the brackets hold the number of waves with 20
    // retries or more, as in !4821,37(2). The two zeros fill the places of protalNum and initWood.
    return format("Level%d.xml,%s%d,%d(%d),%d,%d,%d,%d,%d,%d,%d,%d,%.1f,%.1f", number, drawsSeed ? "!" : "", firstSeed,
                  retries, hardWaves, tally.bosses, 0, kEndlessWaves, tally.enemies, 0, static_cast<int>(tally.wood),
                  tally.timeWood(), tally.totalHp(), average(tally.totalHp(), tally.enemies),
                  average(tally.wood, tally.enemies)) +
           tally.columns(kEndlessWaves);
}

} // namespace

// The pointers lead to UnitFactory's own prototypes and hold no longer than those do. Roles that
// aren't enemies drop out at the cast.
std::vector<const EnemyProto*> enemyKinds() {
    std::vector<const EnemyProto*> kinds;
    for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap())
        if (const auto* enemy = dynamic_cast<const EnemyProto*>(proto.get())) kinds.push_back(enemy);
    std::ranges::sort(kinds, {}, &EnemyProto::serialNumber);
    return kinds;
}

void dumpCampaign() {
    std::string text =
        header("levelName,protalNum,waveNum,enemyNum,initWood,enemyWood,timeWood,totalHp, hp/PerE", kCampaignColumns);
    for (int index = 1; index <= kLastLevel; ++index) text += campaignRow(index);
    cvlog("LeveInfo: %s", text);
    corvane::CVUserDefault::setStringForKey("LeveInfo", text);
    corvane::CVUserDefault::flush();
    save("LevelInfo.csv", text);
}

void dumpEndless(bool onlyUnseeded) {
    std::string text = header(
        "levelName,seed,retry, bossCount,protalNum,waveNum,totalEnemyNum,initWood,totalEnemyWood,maxTimeWood,totalHp, "
        "hp/enemy, wood/enemy",
        kEndlessWaves);
    // A level that is left out adds an empty string, so it leaves no blank line.
    for (int index = kFirstEndlessLevel; index <= kLastLevel; ++index) text += endlessRow(index, onlyUnseeded);
    save("LevelInfo_endless.csv", text);
}

} // namespace LevelStatistics
