/*
 * Draws a picture as a grid of three by three cells, so that the corners keep their size, where
 * there is room, while the rest stretches to the node's content size. The create functions all end
 * in createWithSpriteFrame; those that take a name get the frame from a sprite made for the
 * purpose. Nothing is cached between draws: draw builds one Bands for each axis, maps the visible
 * part of each cell through them and sends it as a quad.
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// The three bands along one axis: where their edges lie in the picture, and in the node.
struct Bands {
    std::array<float, 4> source;
    std::array<float, 4> placed;

    Bands(float start, float end, float picture, float size) {
        start = std::clamp(start, 0.0f, picture);
        end = std::clamp(end, start, picture);
        // In a node too small for both caps, they shrink rather than overlap.
        const float caps = start + picture - end;
        // With caps of 10 and 10 in a node 10 wide, the squeeze is 0.5 and the edges fall at 0, 5,
        // 5 and 10, which leaves the middle no width.
        const float squeeze = caps > size ? size / caps : 1;
        source = {0, start, end, picture};
        placed = {0, start * squeeze, size - (picture - end) * squeeze, size};
    }

    // Maps a picture point within a band linearly to the node. A band without width in the picture
    // would divide by zero, so draw skips empty parts before it calls this.
    float place(int band, float point) const {
        return std::lerp(placed[band], placed[band + 1], (point - source[band]) / (source[band + 1] - source[band]));
    }
};

} // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, Rect centre) {
    const Sprite* picture = Sprite::create(file);
    return picture ? createWithSpriteFrame(picture->getSpriteFrame(), centre) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, Rect centre) {
    const Sprite* picture = Sprite::createWithSpriteFrameName(name);
    return picture ? createWithSpriteFrame(picture->getSpriteFrame(), centre) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, Rect centre) {
    return frame ? make<Scale9Sprite>(frame, centre) : nullptr;
}

Scale9Sprite::Scale9Sprite(SpriteFrame* frame, Rect centre) : frame_(frame), centre_(centre) {
    const Size third = frame->getOriginalSize() / 3;
    if (centre_.isEmpty()) centre_ = {{third.width, third.height}, third};
    setAnchorPoint({0.5, 0.5});
    Node::setContentSize(frame->getOriginalSize());
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    const Size picture = frame_->getOriginalSize();
    const Bands across(centre_.minX(), centre_.maxX(), picture.width, getContentSize().width);
    // The centre is measured downwards but the node's y runs up, so its edges swap: in a picture
    // 30 high, a centre from 5 to 20 becomes a band from 10 to 25.
    const Bands up(picture.height - centre_.maxY(), picture.height - centre_.minY(), picture.height,
                   getContentSize().height);
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell(across.source[column], up.source[row], across.source[column + 1] - across.source[column],
                            up.source[row + 1] - up.source[row]);
            // The texture holds only the trimmed part, so each cell is cut down to it; quadOf
            // requires this.
            const Rect part = cell.overlap(frame_->getTrimmedRect());
            if (part.isEmpty()) continue;
            const Vec2 from{across.place(column, part.minX()), up.place(row, part.minY())};
            const Vec2 to{across.place(column, part.maxX()), up.place(row, part.maxY())};
            renderer.drawQuad({frame_->getTexture()},
                              frame_->quadOf(part, {from, {to.x - from.x, to.y - from.y}}, color), toWorld);
        }
    }
}

} // namespace engine
