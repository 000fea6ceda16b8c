#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that is placed by its corner and scales about its centre.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

} // namespace engine
