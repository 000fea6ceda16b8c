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
    // Any other source factor does the weighting itself, as when the layer multiplies what lies below by its colour.
    Color4 color = premultiplied(getDisplayedColor(), blend_.source == BlendFactor::One ? getDisplayedOpacity() : 255);
    color.a = getDisplayedOpacity();
    renderer.fillRect({{}, getContentSize()}, color, toWorld, blend_);
}

} // namespace engine
