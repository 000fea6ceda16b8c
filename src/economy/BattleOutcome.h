#pragma once

#include <optional>

/// The figures of a finished battle that its rewards depend on.
struct BattleOutcome {
    /// What the stars of an expedition level are given for.
    enum class Goal { KeepLives, SaveSurvivors, ReachCount };

    static BattleOutcome ofRunningBattle();

    int levelIndex = 0;
    int life = 0;
    int initialLife = 0;
    int waveIndex = 0;
    int waveCount = 0;
    Goal goal = Goal::KeepLives;
    int missionCount = 0;
    int missionTargetCount = 0;
    /// Absent in the modes that keep no score.
    std::optional<float> score{};
};
