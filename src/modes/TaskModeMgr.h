#pragma once

#include "framework/Singleton.h"

/// The energy of the expedition mode.
class TaskModeMgr : public Singleton<TaskModeMgr> {
public:
    /// Reads the saved state.
    void init();
};
