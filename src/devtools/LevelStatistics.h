#pragma once

#include <vector>

struct EnemyProto;

/// Figures for balancing, written as text files into the writable folder.
namespace LevelStatistics {

/// In the order of their data file.
std::vector<const EnemyProto*> enemyKinds();

/// "LevelInfo.csv": a row for each campaign, expedition and endless level.
void dumpCampaign();
/// Generates 100 waves for each endless level, or for those without a seed of their own, and writes a report on each
/// and "LevelInfo_endless.csv".
void dumpEndless(bool onlyUnseeded);

} // namespace LevelStatistics
