#pragma once

#include "engine/render/Sprite.h"

/// A sprite, placed by its bottom left corner, whose four corners can be moved freely.
class QVDeformationSprite final : public engine::Sprite {
public:
    /// Each gives null without the picture.
    static QVDeformationSprite* create(const std::string& file);
    static QVDeformationSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static QVDeformationSprite* createWithSpriteFrameName(const std::string& name);
    static QVDeformationSprite* createWithTexture(engine::Texture* texture);

    QVDeformationSprite() { setIgnoreAnchorPointForPosition(true); }

    void setDrawQuadrangle(engine::Vec2 topLeft, engine::Vec2 bottomLeft, engine::Vec2 topRight,
                           engine::Vec2 bottomRight);
    /// Bakes this sprite and its children into one picture, so that they deform together.
    QVDeformationSprite* createNewSpriteByVisit();
};
