#pragma once

class BattleMgr;
class MapInfo;
struct LevelInfo;

inline constexpr int kWavesPerBatch = 20;

/// Both are for a level with parameters to generate waves from, and move its seed on.
void appendGeneratedWaves(LevelInfo& level, const MapInfo& map, int levelIndex);
/// Replaces the level's waves by those kept on disk, which may be none.
void readCachedWaves(LevelInfo& level, int levelIndex);

/// Gives a loaded endless level its first waves. Each load generates sixty more and keeps them on disk, until there
/// are 180; from then on they are only read.
void loadEndlessWaves(BattleMgr& battle, int levelIndex);
