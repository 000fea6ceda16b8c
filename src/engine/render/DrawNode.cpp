/*
 * Breaks each shape down into coloured triangles by way of `drawPolygon`, and hands them to the
 * renderer on every draw. Vertices pile up in the order of the calls until `clear`.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::drawDot(Vec2 center, float radius, Color4 color) {
    constexpr int kSides = 48;
    std::vector<Vec2> points;
    points.reserve(kSides);
    for (int i = 0; i < kSides; ++i)
        points.push_back(center + Vec2::forAngle(2 * kPi * static_cast<float>(i) / kSides) * radius);
    drawPolygon(points, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float halfWidth, Color4 color) {
    const Vec2 aside = (to - from).normalized().rotated(kPi / 2) * halfWidth;
    drawPolygon({from - aside, to - aside, to + aside, from + aside}, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border) {
    // A fan around the first point: four points give the triangles 0-1-2 and 0-2-3. Fewer than
    // three give no fill.
    for (std::size_t i = 2; i < points.size(); ++i) {
        for (Vec2 point : {points[0], points[i - 1], points[i]})
            vertices_.push_back({point, {}, premultiplied(fill.rgb(), fill.a)});
    }
    // The remainder closes the outline from the last point to the first. `borderWidth` is passed
    // as half a width, so a border of 2 is 4 thick, centred on the edge.
    for (std::size_t i = 0; borderWidth > 0 && i < points.size(); ++i) {
        drawSegment(points[i], points[(i + 1) % points.size()], borderWidth, border);
    }
}

void DrawNode::drawSolidRect(const Rect& rect, Color4 color) {
    drawPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
                color);
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (std::size_t i = 0; i < vertices_.size(); i += 3) {
        renderer.drawTriangle({.blend = blend_}, vertices_[i], vertices_[i + 1], vertices_[i + 2], toWorld);
    }
}

} // namespace engine
