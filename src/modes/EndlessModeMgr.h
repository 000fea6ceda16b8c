#pragma once

#include <string>

#include "framework/Singleton.h"

/// The hero boards of the endless levels.
class EndlessModeMgr : public Singleton<EndlessModeMgr> {
public:
    /// Reads the saved state.
    void init();

    /// A hero's name, or "lock", "open" or "invisible".
    std::string getHeroBoardStatus(int level, int board) const;
};
