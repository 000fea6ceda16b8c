#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// Shows the steps of the heroes screen at the places that its pages register.
class HeroTeachLayer : public engine::Layer {
public:
    void addTeach(const std::string& key, engine::Vec2 position);
    void showTeach(const std::string& key);
    void hideTeach(const std::string& key);
};
