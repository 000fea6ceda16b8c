/*
 * Fills the layer's own rectangle in one blended call, with colour and opacity held by the node
 * and only the blend function held here.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4 color) { return make<LayerColor>(color); }
    static LayerColor* create(Color4 color, Size size);
    explicit LayerColor(Color4 color = {0, 0, 0, 0});

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    BlendFunc blend_;
};

} // namespace engine
