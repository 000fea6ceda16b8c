/*
 * Holds the drop rules that depend on the level alone, and a survey that runs over the level
 * files. The survey loads each level, lists its enemies and leaves the counting to the caller's
 * function.
 */
#include "economy/BattleDrops.h"

#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "ui/campaign/LevelTunables.h"

namespace BattleDrops {

bool hasDrops(int levelIndex) { return !LevelAdapter::isWDBoss(levelIndex) && !LevelAdapter::isArena(levelIndex); }

float replayFactor() {
    return LevelTunables::getLevelInfoByGlobal(LevelTunables::getPreBattleLevel()).passed ? 0.5f : 1;
}

std::vector<std::string> enemiesOf(const LevelInfo& level) {
    std::vector<std::string> names;
    for (const auto& wave : level.waves) {
        for (const auto& enemy : wave.enemies) {
            // Names without a prototype are left out. A name that stands in two wave entries is
            // listed twice, so it counts twice in a survey.
            if (UnitFactory::getInstance()->getEnemyProto(enemy.name)) names.push_back(enemy.name);
        }
    }
    return names;
}

Totals surveyLevels(const std::function<int(int, const std::vector<std::string>&)>& countDrops) {
    Totals totals;
    for (int index = 1; index <= LevelAdapter::kLastExpeditionLevel; ++index) {
        LevelInfo level;
        if (!level.loadWithFile(LevelAdapter::getLevelFile(index))) continue;
        const int drops = countDrops(index, enemiesOf(level));
        // The tests are separate, so a level's drops go into each total whose test it meets.
        if (LevelAdapter::isNormal(index)) totals.normal += drops;
        if (LevelAdapter::isHard(index)) totals.hard += drops;
        if (LevelAdapter::isExpedition(index)) totals.expedition += drops;
    }
    return totals;
}

} // namespace BattleDrops
