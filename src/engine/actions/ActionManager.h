#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// A clock for actions: each `update` steps the actions of the running nodes that use this manager.
class ActionManager final : public Ref {
public:
    static ActionManager* create() { return make<ActionManager>(); }

    void update(float dt);
    void removeAllActions();

private:
    friend class Node;

    void add(Node& node);
    void remove(Node& node);
    void stepActions(Node& node, float dt);

    std::vector<Node*> nodes_; ///< null where one has left, until the next update closes the gaps
};

} // namespace engine
