/*
 * Reads points and rectangles from text, and works out overlaps, mapped bounds and inverse
 * transforms.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine {

Vec2 parseVec2(const std::string& text) {
    Vec2 point;
    // A text such as "{3" has already set x when the scan stops, so a fresh zero is returned, not
    // the half-filled point.
    return std::sscanf(text.c_str(), " {%f ,%f", &point.x, &point.y) == 2 ? point : Vec2();
}

Rect parseRect(const std::string& text) {
    Rect rect;
    const int count = std::sscanf(text.c_str(), " { {%f ,%f } , {%f ,%f", &rect.origin.x, &rect.origin.y,
                                  &rect.size.width, &rect.size.height);
    return count == 4 ? rect : Rect();
}

Rect Rect::overlap(const Rect& r) const {
    const float left = std::max(minX(), r.minX()), bottom = std::max(minY(), r.minY());
    // Apart, the edges give a negative length, cut to 0: x spans 0 to 10 and 15 to 25 give 10 - 15
    // = -5, so width 0.
    return {left, bottom, std::max(std::min(maxX(), r.maxX()) - left, 0.0f),
            std::max(std::min(maxY(), r.maxY()) - bottom, 0.0f)};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 p = apply(rect.origin), q = apply(Vec2{rect.maxX(), rect.minY()});
    const Vec2 r = apply(Vec2{rect.minX(), rect.maxY()}), s = apply(Vec2{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Undoes the move as well: doubling and then adding 10 to x has det 4 and gives tx = -20 / 4 =
    // -5, that is x / 2 - 5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
