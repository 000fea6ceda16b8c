#pragma once

#include "engine/core/Geometry.h"

// Units live in field coordinates (design units), which the screen stretches by its x and y scale. Art is never
// stretched: it is drawn at the smaller of the two. A length measured on a picture still counts as that many design
// units, as it is drawn at the design size, so that no rule depends on the window; in a window of another shape the
// picture only stands a little off the point along its longer side.

/// The campaign field. The arena's is wider.
inline constexpr engine::Rect kField{0, 0, 960, 576};
/// A range is an ellipse this much flatter than it is wide.
inline constexpr double kRangeFlatness = 0.7;
/// As a search radius: the whole field.
inline constexpr float kAnyDistance = -1;

engine::Vec2 toScreen(engine::Vec2 fieldPoint);
engine::Vec2 toField(engine::Vec2 screenPoint);
/// The scale at which art is drawn.
float artScale();
/// The same for a role.
float roleArtScale();
/// An offset in art pixels, as a field offset: the same in any window.
engine::Vec2 artOffset(engine::Vec2 pixels);
/// The same for a role's art and for a tower's, which are drawn a little smaller.
engine::Vec2 roleOffset(engine::Vec2 pixels);
engine::Vec2 towerOffset(engine::Vec2 pixels);

/// The arena map lists the player's build sites first, then as many of the opponent's.
constexpr int kArenaSitesPerSide = 10;
/// Where a point of the player's half of the arena lies on the opponent's half.
constexpr engine::Vec2 mirrorInArena(engine::Vec2 point) { return engine::Vec2(1248, 576) - point; }

constexpr bool isInsideField(engine::Vec2 point) { return kField.contains(point); }

/// Whether the point lies strictly inside the range ellipse around the centre.
constexpr bool isInRange(engine::Vec2 center, float radius, engine::Vec2 point) {
    const float halfHeight = static_cast<float>(radius * kRangeFlatness);
    const engine::Vec2 away = point - center;
    const float x = away.x * halfHeight;
    const float y = away.y * radius;
    return radius > 0 && x * x + y * y < radius * halfHeight * radius * halfHeight;
}

/// The node rotation that points along a direction.
inline float rotationAlong(engine::Vec2 direction) { return -engine::toDegrees(direction.angle()); }
