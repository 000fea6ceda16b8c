/*
 * Builds sprites whose corners can be placed one by one. The file, frame name and texture
 * factories load a plain sprite and hand its frame to one helper, so a null sprite or frame comes
 * out as null. Baking draws the sprite into a canvas and wraps that canvas's picture through the
 * same helper.
 */
#include "framework/QVDeformationSprite.h"

#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

QVDeformationSprite* withPictureOf(const Sprite* sprite) {
    return sprite ? QVDeformationSprite::createWithSpriteFrame(sprite->getSpriteFrame()) : nullptr;
}

} // namespace

QVDeformationSprite* QVDeformationSprite::create(const std::string& file) {
    return withPictureOf(Sprite::create(file));
}

QVDeformationSprite* QVDeformationSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<QVDeformationSprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

QVDeformationSprite* QVDeformationSprite::createWithSpriteFrameName(const std::string& name) {
    return withPictureOf(Sprite::createWithSpriteFrameName(name));
}

QVDeformationSprite* QVDeformationSprite::createWithTexture(Texture* texture) {
    return withPictureOf(Sprite::createWithTexture(texture));
}

void QVDeformationSprite::setDrawQuadrangle(Vec2 topLeft, Vec2 bottomLeft, Vec2 topRight, Vec2 bottomRight) {
    // Corners count from the offset position, so a corner of (0, 0) lands exactly on it.
    const Vec2 offset = getOffsetPosition();
    setCorners(offset + topLeft, offset + bottomLeft, offset + topRight, offset + bottomRight);
}

QVDeformationSprite* QVDeformationSprite::createNewSpriteByVisit() {
    const Size size = getContentSize();
    const float density = getTexture() ? getTexture()->getDensity() : 1;
    // Fractions are cut off: content of 100.7 by 50.2 gets a canvas of 100 by 50.
    RenderTexture* canvas = RenderTexture::create({std::trunc(size.width), std::trunc(size.height)}, density);
    canvas->render({this});
    QVDeformationSprite* baked = withPictureOf(canvas->getSprite());
    if (baked) baked->setFlippedY(true);
    return baked;
}
