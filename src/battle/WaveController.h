#pragma once

#include <optional>

#include "battle/level/LevelInfo.h"
#include "framework/QVValue.h"

/// Sends a level's waves: each waits its delay, counts down on the wave-call flags, and releases its enemies one by
/// one.
class WaveController {
public:
    LevelInfo* getLevelInfo() const { return level_; }
    void setLevelInfo(LevelInfo* level) { level_ = level; }
    void init();
    void update(float dt);

    int getWaveIndex() const { return waveIndex_; }
    /// Every wave is out.
    bool getFinished() const { return finished_; }

    /// Starts the waiting wave now, and answers how many milliseconds of its countdown were skipped.
    int nextWaveImmediately();
    /// Goes back a wave and starts it at once, for a revival.
    void restartWave();
    void produceEnemy(EnemyInfo info);

private:
    /// The wave under way. Times are in milliseconds.
    struct CountingWave : WaveInfo {
        void skipWaiting();

        int delayElapsed = -1;
        int tipElapsed = -1;
        int enemyElapsed = 0;
        std::size_t nextEnemy = 0;
    };

    int waveCount() const { return static_cast<int>(level_->waves.size()); }
    void beginWave(int index);
    /// Whether the wave's delay and countdown are over.
    bool countDown(CountingWave& wave, int step);
    void finishWave();
    void tipsAppear(const WaveInfo& wave) const;
    void tipsDisappear(const WaveInfo& wave) const;
    void addRoadSigns() const;
    void updateWaveLabel(int current, int total) const;

    LevelInfo* level_ = nullptr;
    QVValue<int> waveIndex_;
    std::optional<CountingWave> wave_;
    bool finished_ = false;
};
