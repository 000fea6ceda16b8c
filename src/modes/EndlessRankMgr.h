#pragma once

#include "framework/Singleton.h"

/// The client of the endless mode's leaderboard.
class EndlessRankMgr : public Singleton<EndlessRankMgr> {
public:
    /// Whether a result beats the local best of the level with that ranking index.
    bool isNewRecord(int level, int wave, int score) const;
};
