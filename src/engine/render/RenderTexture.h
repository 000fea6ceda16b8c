#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A picture that nodes are drawn into, shown centred on this node's position. Where nothing is drawn at all, it
/// has its size and stays empty.
class RenderTexture final : public Node {
public:
    static RenderTexture* create(Size size, float density = 1) { return make<RenderTexture>(size, density); }
    RenderTexture(Size size, float density);

    /// Clears the picture and draws the nodes into it now, as if their parent's origin were its bottom left.
    void render(const std::vector<Node*>& nodes, Color4 clearColor = {0, 0, 0, 0});
    /// The child that shows the texture, flipped since the texture is upside down.
    Sprite* getSprite() const { return sprite_; }

private:
    RefPtr<Sprite> sprite_;
};

} // namespace engine
