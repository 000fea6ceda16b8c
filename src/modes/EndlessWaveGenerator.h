#pragma once

#include "battle/level/LevelInfo.h"

class MapInfo;

/// Makes the waves of the endless mode and the arena from a level's parameters. Each wave has a budget of health and
/// is filled with formations until that is nearly spent. Its only chance is the shared generator, so the seed that the
/// caller sets there fixes the waves. Wave indices count from 1. It remembers the map and the wave that it last worked
/// on, for whoever asks, but reads neither back.
class EndlessWaveGenerator {
public:
    /// How many more of each enemy a batch is to hold, which is also that enemy's weight in the next draw.
    using Quota = std::map<std::string, int>;

    static EndlessWaveGenerator* getInstance();
    static void destroyInstance();

    const MapInfo* getMapInfo() const { return mapInfo_; }
    void setMapInfo(const MapInfo* map) { mapInfo_ = map; }
    int getWaveIndex() const { return waveIndex_; }
    void setWaveIndex(int index) { waveIndex_ = index; }

    /// `retries` is set to how often the batch's waves had to be made again.
    std::vector<WaveInfo> generateWaves(const GenerateWavesInfo& parameters, int startIndex, int count,
                                        const MapInfo& map, int& retries, int levelNumber);
    /// Takes the wave's enemies out of the quota; `retries` is set to how often this wave had to be made again.
    WaveInfo generateWave(const GenerateWavesInfo& parameters, int index, const MapInfo& map, Quota& quota,
                          int& retries);

private:
    const MapInfo* mapInfo_ = nullptr;
    int waveIndex_ = 0;
};
