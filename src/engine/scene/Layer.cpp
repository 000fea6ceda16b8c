/*
 * Builds a node that takes the window's size once, at construction, and isn't resized with the
 * window later.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() { return engine::create<Layer>(); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5, 0.5});
    Node::setContentSize(Director::getInstance()->getWinSize());
}

} // namespace engine
