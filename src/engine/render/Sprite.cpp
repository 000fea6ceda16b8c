/*
 * Makes sprites from files, frame names, frames or textures, and turns their frame into one quad
 * for the renderer. Each way of creating one passes through createWithSpriteFrame, and a null from
 * an earlier step travels through it to the caller. The quad is worked out from the frame, flips,
 * corners and displayed colour at every draw, so setters need not refresh anything.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) reportMissing("picture", file);
    return createWithTexture(texture);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) reportMissing("picture", name);
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) { return createWithSpriteFrame(SpriteFrame::create(texture)); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    corners_.reset();
    setContentSize(frame->getOriginalSize());
}

Vec2 Sprite::getOffsetPosition() const {
    if (!frame_) return {};
    const Rect part = frame_->getTrimmedRect();
    const Size whole = frame_->getOriginalSize();
    // A flip mirrors the margins too: a part from 10 to 40 in a picture 100 wide starts at 60 once
    // flipped.
    return {flippedX_ ? whole.width - part.maxX() : part.minX(), flippedY_ ? whole.height - part.maxY() : part.minY()};
}

void Sprite::setCorners(Vec2 topLeft, Vec2 bottomLeft, Vec2 topRight, Vec2 bottomRight) {
    corners_ = {topLeft, bottomLeft, topRight, bottomRight};
}

Quad Sprite::getQuad() const {
    if (!frame_) return {};
    const Rect part = frame_->getTrimmedRect();
    Vec2 from = frame_->textureCoordinates(part.origin), to = frame_->textureCoordinates({part.maxX(), part.maxY()});
    // Swapping the texture coordinates mirrors the picture inside its quad, while
    // getOffsetPosition has already moved the quad itself. Both are needed for a trimmed frame.
    if (flippedX_) std::swap(from.x, to.x);
    if (flippedY_) std::swap(from.y, to.y);
    Quad quad =
        quadOver({getOffsetPosition(), part.size}, from, to, premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    // Only the positions are replaced; texture coordinates and colour stay, so flips still show on
    // a stretched sprite.
    if (corners_) {
        quad.topLeft.position = (*corners_)[0];
        quad.bottomLeft.position = (*corners_)[1];
        quad.topRight.position = (*corners_)[2];
        quad.bottomRight.position = (*corners_)[3];
    }
    return quad;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (frame_ && getOpacity() > 0) renderer.drawQuad({frame_->getTexture(), shader_, blend_}, getQuad(), toWorld);
}

} // namespace engine
