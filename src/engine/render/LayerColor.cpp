#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color4 color, Size size) {
    auto* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

LayerColor::LayerColor(Color4 color) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld) {
    if (getOpacity() == 0 && blend_ == kBlendNormal) return;
    renderer.fillRect({{}, getContentSize()}, premultiplied(getDisplayedColor(), getDisplayedOpacity()), toWorld,
                      blend_);
}

} // namespace engine
