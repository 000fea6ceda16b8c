/*
 * Gives an endless level waves generated from a seed and keeps them in one XML file per ranking
 * level, so that a later load continues the series. The file carries two seeds: the one the next
 * batch starts from, and the one the level had before the cache was read. The second ties the file
 * to the level, since waves stored under another origin seed are not used.
 */
#include "battle/level/EndlessWaveCache.h"

#include "arena/RankListAdapter.h"
#include "battle/BattleMgr.h"
#include "battle/level/LevelInfo.h"
#include "engine/platform/FileUtils.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/ResourceUtil.h"
#include "framework/Xml.h"
#include "modes/EndlessWaveGenerator.h"

using corvane::cvlog;

namespace {

std::string cacheFolder() { return engine::files::getWritablePath() + "endless_g/"; }

std::string cachePath(int levelIndex) {
    return corvane::format("%sLevel%d.xml", cacheFolder(),
                           RankListAdapter::convertToEndlessRankingLevelIndex(levelIndex));
}

} // namespace

void appendGeneratedWaves(LevelInfo& level, const MapInfo& map, int levelIndex) {
    GenerateWavesInfo& parameters = *level.generateWavesInfo;
    // Seeds the generator for each batch, and the number drawn after the batch becomes the next
    // seed. Saving that one number is enough to go on later.
    qvsrand(parameters.seed);
    int retries = 0;
    const auto batch = EndlessWaveGenerator::getInstance()->generateWaves(
        parameters, static_cast<int>(level.waves.size()) + 1, kWavesPerBatch, map, retries,
        RankListAdapter::convertToEndlessRankingLevelIndex(levelIndex));
    level.waves.insert(level.waves.end(), batch.begin(), batch.end());
    parameters.seed = qvrand();
}

void readCachedWaves(LevelInfo& level, int levelIndex) {
    const std::string path = cachePath(levelIndex);
    int& seed = level.generateWavesInfo->seed;
    // A separate variable, because parseWaves may overwrite it even when it then rejects the
    // waves. The level's seed only moves on once waves were really read.
    int cachedSeed = seed;
    level.waves = LevelInfo::parseWaves(xml::load(path), cachedSeed, seed);
    if (level.waves.empty()) return;
    cvlog("loadCachedEndlessLevelInfo(%s) success, wavesize = %ld", path, level.waves.size());
    seed = cachedSeed;
}

void loadEndlessWaves(BattleMgr& battle, int levelIndex) {
    constexpr std::size_t kEnoughWaves = 180;
    constexpr int kBatchesPerLoad = 3;
    LevelInfo& level = *battle.getLevelInfo();
    if (!level.generateWavesInfo || !level.waves.empty()) return;

    // The reference follows the seed as batches move it on; originSeed is a copy and has to be
    // taken before the cache is read.
    const int& seed = level.generateWavesInfo->seed;
    const int originSeed = seed;
    readCachedWaves(level, levelIndex);
    if (level.waves.size() >= kEnoughWaves) return;

    cvlog("BattleMgr::generate 60 waves");
    for (int batch = 0; batch < kBatchesPerLoad; ++batch) {
        cvlog("generate seed = %d", seed);
        appendGeneratedWaves(level, *battle.getMapInfo(), levelIndex);
    }
    const auto* files = corvane::FileUtil::getInstance();
    files->makeDir(cacheFolder());
    const std::string path = cachePath(levelIndex);
    const auto bytes = ResourceEncryptUtil::encrypt(LevelInfo::writeWaves(level.waves, seed, originSeed));
    if (bytes && files->replaceFile(path, path + "_temp", *bytes))
        cvlog("CachedEndlessLevelInfo success, filePath = %s", path);
}
