#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

/// The flag or cross that answers an order given on the field. Only the newest shows.
struct FieldMarker {
    /// At a point of the unit layer. It hops, stays and fades.
    void show(engine::Vec2 point) const;
    /// One that stays until it is removed.
    engine::Sprite* plant(engine::Vec2 point) const;

    const char* picture;
    engine::Vec2 anchor;
    int z;
    float stay;
    float fade;
};

inline constexpr FieldMarker kOrderFlag{"flag.png", {0.3783784, 0.15789473}, 5, 0.5f, 0.5f};
inline constexpr FieldMarker kRallyFlag{kOrderFlag.picture, kOrderFlag.anchor, kOrderFlag.z, 2, kOrderFlag.fade};
inline constexpr FieldMarker kRefusalCross{"x.png", {0.5, 0.6129032}, 12, 0.1f, 0.2f};
