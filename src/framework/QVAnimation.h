#pragma once

#include "engine/Forward.h"

/// The ways in which dialogs appear.
class QVAnimation {
public:
    /// The standard pop-in, to the scale that the node has now.
    static void playDialogAnimation(engine::Node* node) { playScaleAnimationStart(node); }
    static void playScaleAnimationStart(engine::Node* node);
    /// Moves the node to the middle of the screen.
    static void playDropDownAnimation(engine::Node* node);

    static void playDialogAnimationDismiss(engine::Node*) {}
    static void playScaleAnimationEnd(engine::Node*) {}
};
