#pragma once

#include "engine/Forward.h"

enum class TranssitionType { CrossFade = 0, SlideInTop = 1, MoveInTop = 2, ProgressOutIn = 3, Fade = 4 };

/// Wraps a screen in the scene that shows it.
class SceneTransitionUtils {
public:
    /// A plain scene, which appears at once.
    static engine::Scene* createTransitionScene(engine::Layer* layer);
    /// Null for an unknown type.
    static engine::Scene* createTransitionScene(engine::Layer* layer, TranssitionType type, float seconds);
    static engine::Scene* createTransitionScene(engine::Scene* scene, TranssitionType type, float seconds);
};
