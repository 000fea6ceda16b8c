#include "battle/level/EndlessWaveCache.h"

#include "arena/RankListAdapter.h"
#include "battle/BattleMgr.h"
#include "battle/level/LevelInfo.h"
#include "engine/platform/FileUtils.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/ResourceUtil.h"
#include "framework/Xml.h"

using corvane::cvlog;

void loadEndlessWaves(BattleMgr& battle, int levelIndex) {
    constexpr std::size_t kEnoughWaves = 180;
    constexpr int kBatchesPerLoad = 3;
    LevelInfo& level = *battle.getLevelInfo();
    if (!level.generateWavesInfo || !level.waves.empty()) return;

    const std::string folder = engine::files::getWritablePath() + "endless_g/";
    const std::string path =
        corvane::format("%sLevel%d.xml", folder, RankListAdapter::convertToEndlessRankingLevelIndex(levelIndex));
    int& seed = level.generateWavesInfo->seed;
    const int originSeed = seed;
    int cachedSeed = seed;
    level.waves = LevelInfo::parseWaves(xml::load(path), cachedSeed, originSeed);
    if (!level.waves.empty()) {
        cvlog("loadCachedEndlessLevelInfo(%s) success, wavesize = %ld", path, level.waves.size());
        seed = cachedSeed;
    }
    if (level.waves.size() >= kEnoughWaves) return;

    cvlog("BattleMgr::generate 60 waves");
    for (int batch = 0; batch < kBatchesPerLoad; ++batch) {
        cvlog("generate seed = %d", seed);
        battle.appendGeneratedWaves(levelIndex);
    }
    const auto* files = corvane::FileUtil::getInstance();
    files->makeDir(folder);
    const auto bytes = ResourceEncryptUtil::encrypt(LevelInfo::writeWaves(level.waves, seed, originSeed));
    if (bytes && files->replaceFile(path, path + "_temp", *bytes))
        cvlog("CachedEndlessLevelInfo success, filePath = %s", path);
}
