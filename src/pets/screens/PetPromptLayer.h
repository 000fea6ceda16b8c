#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// The popup that introduces a kind of pet in battle.
class PetPromptLayer : public engine::Layer {
public:
    /// Null when the prompt cannot be built.
    static PetPromptLayer* create(const std::string& kind);
};
