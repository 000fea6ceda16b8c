/*
 * Draws a node's contents through a mask that its stencil shapes. The stencil is not added as a
 * child, so entering, leaving and drawing are passed on to it here.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil must leave before the assignment, which may drop the last reference to it.
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    const auto shape = [&] {
        if (stencil_) stencil_->visit(renderer, toWorld);
    };
    const auto content = [&] { visitContents(renderer, toWorld); };
    renderer.drawMasked(std::cref(shape), inverted_, alphaThreshold_, std::cref(content));
}

} // namespace engine
