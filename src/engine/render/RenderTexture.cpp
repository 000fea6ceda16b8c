/*
 * Creates the texture and the flipped sprite that shows it, and passes nodes to the current
 * renderer to be drawn into it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size, float density) {
    const auto pixels = [density](float units) {
        // Units lose their fraction before the density applies: 10.7 at density 2 gives 20 pixels.
        return std::max(1, static_cast<int>(static_cast<int>(units) * density));
    };
    sprite_ = Sprite::createWithTexture(make<Texture>(pixels(size.width), pixels(size.height), density));
    sprite_->setFlippedY(true);
    setCascadeOpacityEnabled(true);
    addChild(sprite_);
}

void RenderTexture::render(const std::vector<Node*>& nodes, Color4 clearColor) {
    Renderer* renderer = Renderer::current();
    if (!renderer) return;
    renderer->drawInto(*sprite_->getTexture(), &clearColor, [&] {
        for (Node* node : nodes) {
            if (node) node->visit(*renderer, {});
        }
    });
}

} // namespace engine
