#pragma once

#include "engine/scene/Layer.h"

/// A title film in the player's language, which leads to the mode screen. No screen of the game opens it.
class IntroPlayLayer final : public engine::Layer {
public:
    bool init() override;
    ~IntroPlayLayer() override;
};
