#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

inline constexpr float kFrame = 1.0f / 60;

/// Runs frames without drawing.
void runFrames(int count = 1);
void runSeconds(float seconds);
/// Makes a scene the running one, with the node in it if one is given.
engine::Scene* stage(engine::Node* node = nullptr);
/// Real touches, in world coordinates.
void tapAt(engine::Vec2 point);
void dragBetween(engine::Vec2 from, engine::Vec2 to);
