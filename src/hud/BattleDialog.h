#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"

/// A parchment over a paused battle, which keeps every touch from it. The back key is the control bar's business.
class BattleDialog : public engine::Layer {
protected:
    /// Dims the battle and pops the titled board in. Its close button resumes the battle.
    void addBoard(engine::Size size, const std::string& titleKey);
    /// Neither does anything unless the battle is paused. The first reports it.
    void resumeAndClose();
    void resumeSilently();

    engine::Node* board_ = nullptr;

private:
    void onCloseClicked();
};
