#pragma once

#include <string>

#include "ui/GameUILayer.h"

/// The heroes screen.
class HeroLayer final : public GameUILayer {
public:
    static HeroLayer* create(const std::string& hero, const std::string& page);
};
