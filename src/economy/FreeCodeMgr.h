#pragma once

#include "framework/Singleton.h"

/// Redeems promo codes.
class FreeCodeMgr : public Singleton<FreeCodeMgr> {
public:
    /// Reads the saved state.
    void init();
};
