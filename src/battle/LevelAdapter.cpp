/*
 * Turns a level index into a level file, names, pictures and a loading scene. Indexes run through
 * the modes in consecutive blocks: modeOf finds the block, while chapterOf and stageOf number the
 * level within it. Apart from that, two static counters hold the latest story level and its
 * losses; gameOnLoad and gameOnLose update them, and getDamageFactor reads them.
 */
#include "battle/LevelAdapter.h"

#include "arena/PvpModeMgr.h"
#include "battle/BattleLoadingScene.h"
#include "framework/Log.h"
#include "framework/StringTunables.h"

using corvane::cvlog;
using corvane::format;

namespace {

constexpr int kStagesPerChapter = 3;

struct Mode {
    int lastLevel;
    const char* file;
    const char* textKey;
    const char* statName;
};

// Rows must stay in rising order of lastLevel, because modeOf takes the first row that reaches the
// index.
constexpr Mode kModes[] = {
    {LevelAdapter::kLastNormalLevel, "data/levels/level%d_%d.xml", "game_normal", "普通"},
    {LevelAdapter::kLastHardLevel, "data/levels_hard/level%d_%d.xml", "game_hard", "困难"},
    {LevelAdapter::kLastExpeditionLevel, "data/levels_mission/level%d.xml", "game_mission", "远征"},
    {LevelAdapter::kLastEndlessLevel, "data/levels_endless/level%d.xml", "game_endless", "无尽"},
};

const Mode& modeOf(int index) {
    for (const Mode& mode : kModes) {
        if (index <= mode.lastLevel) return mode;
    }
    // Indexes above 120 end up here, so getLevelFile looks for levels 1000 and 10000 in the
    // endless folder.
    return *std::rbegin(kModes);
}

/// Expedition and endless levels each have a chapter to themselves.
int chapterOf(int index) {
    if (LevelAdapter::isExpedition(index)) return index - LevelAdapter::kLastHardLevel;
    if (LevelAdapter::isEndless(index)) return index - LevelAdapter::kLastExpeditionLevel;
    // Hard levels repeat the chapters of the normal ones: 50 gives 49 % 45 = 4, and 4 / 3 + 1 =
    // chapter 2. With stageOf's 49 % 3 + 1 = 2 it is hard 2-2.
    return (index - 1) % LevelAdapter::kLastNormalLevel / kStagesPerChapter + 1;
}

// Works for hard levels too, since 45 is a multiple of 3. Level 0 gives stage 0, and so the file
// level1_0.xml.
int stageOf(int index) { return (index - 1) % kStagesPerChapter + 1; }

bool hasStages(int index) { return index <= LevelAdapter::kLastHardLevel; }

} // namespace

std::string LevelAdapter::getLevelFile(int index) {
    // Above 105 the block's start is subtracted directly, so 1000 gives level895.xml. The
    // expedition and endless patterns hold one number and leave the stage unused.
    return format(modeOf(index).file, index > kLastExpeditionLevel ? index - kLastExpeditionLevel : chapterOf(index),
                  stageOf(index));
}

std::string LevelAdapter::getLevelName(int index) {
    std::string name;
    // Higher levels, such as the arena's, get an empty name.
    if (index <= kLastEndlessLevel) {
        name = format(hasStages(index) ? "%s %s%d-%d" : "%s %s%d", StringTunables::getString(modeOf(index).textKey),
                      StringTunables::getString("game_level"), chapterOf(index), stageOf(index));
    }
    cvlog("LevelAdapter:: getLevelName level = %d, name = %s", index, name);
    return name;
}

std::string LevelAdapter::getLevelNameForStat(int index) {
    std::string name;
    if (index <= kLastEndlessLevel) {
        name =
            format(hasStages(index) ? "%s %d-%d" : "%s %d", modeOf(index).statName, chapterOf(index), stageOf(index));
    } else if (isWDBoss(index)) {
        // Level 1000 becomes 895, the same number as in its file name.
        name = format("%s %d", "世界BOSS", index - kLastExpeditionLevel);
    } else if (isPVP(index)) {
        name = format("%s %d", "PVP", index);
    }
    cvlog("LevelAdapter:: getLevelNameForStat level = %d, name = %s", index, name);
    return name;
}

// Chapters restart in each mode, so levels 1, 46, 91 and 106 share portal_1.png.
std::string LevelAdapter::getPortalDownTextureName(int index) { return format("portal_%d.png", chapterOf(index)); }

std::string LevelAdapter::getPortalUpTextureName(int index) { return format("portal_up_%d.png", chapterOf(index)); }

std::string LevelAdapter::getSignTextureName(int index) { return format("sign_%d.png", chapterOf(index)); }

engine::Scene* LevelAdapter::createBattleScene(int index, const std::vector<std::string>& heroNames) {
    auto* scene = BattleLoadingScene::createWithFile(getLevelFile(index));
    scene->setLevelIndex(index);
    scene->setUserSelectedHeroNames(heroNames);
    for (const auto& name : heroNames) cvlog("LevelAdapter:: userSelectedHeroName %s", name);
    return scene;
}

std::vector<std::string> LevelAdapter::getPVPSelectHeros() { return PvpModeMgr::getInstance()->getBattledHero(); }

void LevelAdapter::gameOnLoad(int index) {
    if (!isStory(index)) return;
    // Loading the same level again keeps its count; loading another story level starts from zero.
    if (index == recentLoselevelIndex) {
        return cvlog("LevelAdapter::gameOnLoad(%s), lostTimes = %d", getLevelName(index), recentLoseTimes);
    }
    cvlog("LevelAdapter::gameOnLoad(%s), before(%d), reset recentLoseTimes = %d", getLevelName(index),
          recentLoselevelIndex, 0);
    recentLoselevelIndex = index;
    recentLoseTimes = 0;
}

void LevelAdapter::gameOnLose(int index) {
    // Losses in other modes leave the counters alone, so an expedition between two tries doesn't
    // break the row.
    if (!isStory(index)) return;
    // After gameOnLoad the level matches and its first loss counts 1; without that call the first
    // loss counts 0.
    recentLoseTimes = index == recentLoselevelIndex ? recentLoseTimes + 1 : 0;
    recentLoselevelIndex = index;
    cvlog("LevelAdapter::gameOnLose(%s), lostTimes = %d", getLevelName(index), recentLoseTimes);
}

void LevelAdapter::forgetLosses() {
    recentLoselevelIndex = -1;
    recentLoseTimes = 0;
}

float LevelAdapter::getDamageFactor(int index) {
    if (!isStory(index)) return 1;
    const int losses = index == recentLoselevelIndex ? recentLoseTimes : 0;
    // The pieces meet without a jump: 3 losses give 1.12, 4 give 1.151, 8 give 1.275, and from 9
    // on it stays at 1.306.
    const auto factor = static_cast<float>(losses <= 3   ? 1 + 0.04 * losses
                                           : losses <= 8 ? 1.12 + 0.031 * (losses - 3)
                                                         : 1.306);
    cvlog("LevelAdapter::getDamageFactor(%s), factor = %.2f", getLevelName(index), factor);
    return factor;
}
