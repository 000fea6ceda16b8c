#pragma once

#include "framework/QVValue.h"

/// The player's record of one level.
struct LevelItem {
    QVValue<int> stars{0};
    /// What the level can still award over all its plays.
    QVValue<int> purpleCrystalsLeft{3};
    /// 1 once the level has been won.
    QVValue<int> passed{0};
};
