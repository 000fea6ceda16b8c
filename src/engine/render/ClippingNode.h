#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a node in the same space, would draw.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    /// Shows them only where it would not.
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only pixels with more alpha than this count; at 1 the stencil's whole shapes do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace engine
