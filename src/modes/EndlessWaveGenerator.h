#pragma once

#include "battle/level/LevelInfo.h"

class MapInfo;

/// Makes the waves of the endless mode and the arena from a level's parameters. Each wave has a budget of health and
/// is filled with formations until that is nearly spent. It keeps no state, and its only chance is the shared
/// generator, so the seed that the caller sets there fixes the waves. Wave indices count from 1.
class EndlessWaveGenerator {
public:
    /// How many more of each enemy a batch is to hold, which is also that enemy's weight in the next draw.
    using Quota = std::map<std::string, int>;

    /// `retries` is set to how often a wave had to be made again.
    static std::vector<WaveInfo> generateWaves(const GenerateWavesInfo& parameters, int startIndex, int count,
                                               const MapInfo& map, int& retries, int rankingLevel);
    /// Takes the wave's enemies out of the quota.
    static WaveInfo generateWave(const GenerateWavesInfo& parameters, int index, const MapInfo& map, Quota& quota);
};
