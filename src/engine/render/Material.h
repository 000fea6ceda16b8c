#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class ShaderProgram;
class Texture;

enum class BlendFactor {
    Zero,
    One,
    SrcAlpha,
    OneMinusSrcAlpha,
    SrcColor,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor
};

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

/// All colours are premultiplied by their alpha.
inline constexpr BlendFunc kBlendNormal;
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4 color;
};

struct Quad {
    Vertex topLeft, bottomLeft, topRight, bottomRight;
};

/// How shapes are filled. No texture is plain white, and no shader is the standard one.
struct Material {
    Texture* texture = nullptr;
    ShaderProgram* shader = nullptr;
    BlendFunc blend;

    bool operator==(const Material&) const = default;
};

/// An upright quad, given the texture coordinates of its bottom left and top right corners.
constexpr Quad quadOver(const Rect& rect, Vec2 uvFrom, Vec2 uvTo, Color4 color) {
    return {{{rect.minX(), rect.maxY()}, {uvFrom.x, uvTo.y}, color},
            {rect.origin, uvFrom, color},
            {{rect.maxX(), rect.maxY()}, uvTo, color},
            {{rect.maxX(), rect.minY()}, {uvTo.x, uvFrom.y}, color}};
}

constexpr Color4 premultiplied(Color3 color, int alpha) {
    const auto scale = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), static_cast<std::uint8_t>(alpha)};
}

} // namespace engine
