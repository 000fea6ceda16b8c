/*
 * Declares a node that stores shapes as triangles in its own space and draws them all with one
 * blend setting. Shapes stay until cleared, so they need not be added again for each frame.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

/// Keeps and draws flat shapes.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void clear() { vertices_.clear(); }
    void drawDot(Vec2 center, float radius, Color4 color);
    void drawSegment(Vec2 from, Vec2 to, float halfWidth, Color4 color);
    /// The polygon must be convex.
    void drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth = 0, Color4 border = {});
    void drawSolidRect(const Rect& rect, Color4 color);
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    // Three in a row make a triangle, which `draw` relies on.
    std::vector<Vertex> vertices_;
    BlendFunc blend_;
};

} // namespace engine
