#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"

/// What a level index means: the mode, the level's file, names and pictures, and the aid after repeated losses.
class LevelAdapter {
public:
    static constexpr int kFirstPlayLevel = 0;
    static constexpr int kLastNormalLevel = 45;
    static constexpr int kLastHardLevel = 90;
    static constexpr int kLastExpeditionLevel = 105;
    static constexpr int kLastEndlessLevel = 120;
    static constexpr int kWDBossLevel = 1000;
    static constexpr int kPVPLevel = 10000;
    static constexpr int kPVPEditLevel = 10001;

    static constexpr bool isStory(int index) { return isNormal(index) || isHard(index); }
    static constexpr bool isNormal(int index) { return index > 0 && index <= kLastNormalLevel; }
    static constexpr bool isHard(int index) { return index > kLastNormalLevel && index <= kLastHardLevel; }
    static constexpr bool isExpedition(int index) { return index > kLastHardLevel && index <= kLastExpeditionLevel; }
    static constexpr bool isEndless(int index) { return index > kLastExpeditionLevel && index <= kLastEndlessLevel; }
    static constexpr bool isWDBoss(int index) { return index == kWDBossLevel; }
    static constexpr bool isPVP(int index) { return index == kPVPLevel; }
    static constexpr bool isPVPEdit(int index) { return index == kPVPEditLevel; }
    /// Played on the arena's wide field: a fight, or the editing of the defence.
    static constexpr bool isArena(int index) { return isPVP(index) || isPVPEdit(index); }

    /// For a story, expedition or endless level.
    static std::string getLevelFile(int index);
    static std::string getLevelName(int index);
    static std::string getLevelNameForStat(int index);

    static std::string getPortalDownTextureName(int index);
    static std::string getPortalUpTextureName(int index);
    static std::string getPortalUpEmptyTextureName() { return "portal_up_0.png"; }
    static std::string getSignTextureName(int index);

    /// The loading scene of the level, for the caller to run.
    static engine::Scene* createBattleScene(int index, const std::vector<std::string>& heroNames);
    static std::vector<std::string> getPVPSelectHeros();

    /// Each loss of the same story level in a row makes its enemies take a little more damage.
    static void gameOnLoad(int index);
    static void gameOnLose(int index);
    static float getDamageFactor(int index);
    static int getRecentLoseTimes() { return recentLoseTimes; }
    /// As a game that has just started: no level has been lost yet.
    static void forgetLosses();

private:
    static inline int recentLoselevelIndex = -1;
    static inline int recentLoseTimes = 0;
};
