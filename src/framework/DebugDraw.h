#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

// Hooks at which a developer can draw areas of effect, points and touch rectangles. In the game they do nothing.

inline engine::Node* drawAutoRemoveEllipseOnLayer(engine::Vec2, float /*range*/, float /*seconds*/) { return nullptr; }
inline engine::Node* drawAutoRemoveDotOnLayer(engine::Vec2, float /*radius*/, float /*seconds*/) { return nullptr; }
inline engine::Node* drawAutoRemoveEllipseOnUnit(engine::Node*, engine::Vec2, float /*range*/, float /*seconds*/) {
    return nullptr;
}
inline engine::Node* drawEllipseOnUnit(engine::Node*, engine::Vec2, float /*range*/, int /*z*/, int /*tag*/) {
    return nullptr;
}
inline engine::Node* drawRectOnLayer(engine::Node*, const engine::Rect&, float /*seconds*/) { return nullptr; }

/// The hook at which a developer can open a test scene over the home screen.
class TestMgr {
public:
    static void runTestScene() {}
};
