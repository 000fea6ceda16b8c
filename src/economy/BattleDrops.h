#pragma once

#include <functional>
#include <string>
#include <vector>

struct LevelInfo;

/// The rules that the drops of equipment fragments and of pet eggs have in common.
namespace BattleDrops {

struct Totals {
    int normal = 0;
    int hard = 0;
    int expedition = 0;
};

/// False for the world boss and the arena.
bool hasDrops(int levelIndex);
/// A half when the level in play was won before, else 1.
float replayFactor();
/// The name of every enemy that a level's waves send, once for each.
std::vector<std::string> enemiesOf(const LevelInfo& level);
/// Sums what `countDrops` answers for the enemies of each campaign and expedition level.
Totals surveyLevels(const std::function<int(int levelIndex, const std::vector<std::string>& enemies)>& countDrops);

} // namespace BattleDrops
