#pragma once

#include "framework/Singleton.h"

/// The arena skills and their levels.
class PvpSkillMgr : public Singleton<PvpSkillMgr> {
public:
    /// Reads the saved state.
    void init();
};
