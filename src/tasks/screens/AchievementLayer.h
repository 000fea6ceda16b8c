#pragma once

#include "ui/GameUILayer.h"

/// The list of achievements.
class AchievementLayer final : public GameUILayer {
public:
    static AchievementLayer* create();
};
