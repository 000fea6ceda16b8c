#pragma once

#include <string>

#include "framework/Singleton.h"

/// The player's hero boards and score in the world-boss mode.
class WorldBossModeMgr : public Singleton<WorldBossModeMgr> {
public:
    /// Reads the saved state.
    void init();

    /// The key of a board, counted from 1.
    std::string getBoardDes(int board) const;
    /// A hero's name, or "lock", "open" or "disable"; empty for an unknown key.
    std::string getBoardInfo(const std::string& key) const;

    long getTotalScore() const;
    void setTotalScore(long score);
};
