#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "support/ScratchAssets.h"

namespace engine {
class Node;
} // namespace engine

/// Draws nodes on a black square off screen, and reads the pixels back.
class Canvas : public ScratchAssets {
protected:
    static constexpr int kSide = 100;

    Canvas();

    void draw(const std::vector<engine::Node*>& nodes);
    /// From the bottom left.
    engine::Color3 at(int x, int y) const;
    /// A row of letters for the colours at the points: R, G, B, W or K (black), or ? for any other.
    std::string colorsAt(const std::vector<engine::Vec2>& points) const;

private:
    engine::Image picture_;
};

MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << "is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

template <class T>
T* placed(T* node, engine::Vec2 position) {
    node->setPosition(position);
    return node;
}
