#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// The popup that introduces a kind of pet in battle. It shares the stack of the unit popups.
class PetPromptLayer final : public engine::Layer {
public:
    /// Null for a kind that has no lesson.
    static PetPromptLayer* create(const std::string& kind) { return engine::create<PetPromptLayer>(kind); }

    bool init(const std::string& kind);
    void onExit() override;

private:
    void close(engine::Node* paper);

    std::string picture_;
    bool closing_ = false;
};
