#pragma once

#include "battle/level/LevelInfo.h"

class MapInfo;

/// Makes the waves of the endless mode and the arena from a level's parameters and the shared random generator.
class EndlessWaveGenerator {
public:
    static std::vector<WaveInfo> generateWaves(const GenerateWavesInfo& parameters, int startIndex, int count,
                                               const MapInfo& map, int& failures, int rankingLevel);
};
