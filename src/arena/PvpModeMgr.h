#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"

/// The player's hero boards in the arena.
class PvpModeMgr : public Singleton<PvpModeMgr> {
public:
    /// Reads the saved state.
    void init();

    /// The heroes that stand on the boards.
    std::vector<std::string> getBattledHero() const;
};
