#pragma once

#include "engine/core/Geometry.h"

namespace corvane {

/// Whether the point lies strictly inside the upright ellipse of that full width and height.
constexpr bool ellipseContains(float width, float height, engine::Vec2 centre, engine::Vec2 point) {
    if (width <= 0 || height <= 0) return false;
    const float u = (point.x - centre.x) / width;
    const float v = (point.y - centre.y) / height;
    return u * u + v * v < 0.25f;
}

/// The squared distance from the point to the straight line through `a` and `b`, which must differ.
constexpr float disSQBTWPointAndStraightLine(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b) {
    const float toA = point.distanceSquared(a);
    const float toB = point.distanceSquared(b);
    const float length = a.distanceSquared(b);
    const float excess = length - toA - toB;
    return (4 * toA * toB - excess * excess) / (4 * length);
}

} // namespace corvane
