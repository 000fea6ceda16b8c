#pragma once

#include "framework/Singleton.h"
#include "modes/HeroBoards.h"

/// The player's hero boards in the arena.
class PvpModeMgr : public Singleton<PvpModeMgr>, public TeamBoards {
public:
    PvpModeMgr() : TeamBoards("pvp_select_hero_info") {}

    /// Reads the saved state.
    void init() { loadBoards("PvpModeMgr::init : \r\n%s"); }
};
