#pragma once

#include <array>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and as large as its untrimmed frame.
class Sprite : public Node {
public:
    /// These answer null when there is no such file, frame or texture.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    /// An empty sprite.
    static Sprite* create() { return make<Sprite>(); }
    Sprite() { setAnchorPoint({0.5, 0.5}); }

    SpriteFrame* getSpriteFrame() const { return frame_; }
    /// Takes the frame's size too. Null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    void setTexture(Texture* texture) { setSpriteFrame(SpriteFrame::create(texture)); }
    /// The trimmed part, on the texture.
    Rect getTextureRect() const { return frame_ ? frame_->getRect() : Rect(); }
    /// Where the trimmed part lies in the sprite.
    Vec2 getOffsetPosition() const;

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    /// Stretches the picture over four points of the node's space, until the frame changes.
    void setCorners(Vec2 topLeft, Vec2 bottomLeft, Vec2 topRight, Vec2 bottomRight);

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    /// Null is the standard shader.
    ShaderProgram* getShaderProgram() const { return shader_; }
    void setShaderProgram(ShaderProgram* shader) { shader_ = shader; }

    Quad getQuad() const;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    RefPtr<ShaderProgram> shader_;
    std::optional<std::array<Vec2, 4>> corners_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
