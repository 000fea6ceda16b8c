#pragma once

#include "framework/Singleton.h"

/// The arena fights that the player has avenged.
class PvpReportMgr : public Singleton<PvpReportMgr> {
public:
    /// Reads the saved state.
    void init();
};
