#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::add(Node& node) {
    if (node.actionSlot_ >= 0) return;
    node.actionSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void ActionManager::remove(Node& node) {
    if (node.actionSlot_ >= 0) nodes_[std::exchange(node.actionSlot_, -1)] = nullptr;
}

void ActionManager::removeAllActions() {
    for (Node* node : nodes_) {
        if (node) node->stopAllActions();
    }
}

void ActionManager::update(float dt) {
    const RefPtr<ActionManager> self = this;
    // Actions started on the way join the lists, and get their first tick in this pass.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i] && nodes_[i]->isActive()) stepActions(*nodes_[i], dt);
    }
    std::erase(nodes_, nullptr);
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->actionSlot_ = static_cast<int>(i);
}

void ActionManager::stepActions(Node& node, float dt) {
    const RefPtr<Node> held = &node;
    auto& actions = node.actions_;
    for (std::size_t i = 0; i < actions.size() && node.isActive() && node.getActionManager() == this; ++i) {
        // A stopped action is kept to the end of the frame, so this pointer outlasts the step.
        Action* action = actions[i];
        if (!action) continue;
        action->step(dt);
        if (actions[i] != action || !action->isDone()) continue;
        action->stop();
        node.stopAction(action);
    }
    std::erase_if(actions, [](const auto& action) { return !action; });
    if (actions.empty() && node.getActionManager() == this) remove(node);
}

} // namespace engine
