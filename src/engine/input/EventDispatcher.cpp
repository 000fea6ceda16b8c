/*
 * Finds the listeners in the running scene's node tree and calls them from front to back. A touch
 * is offered once, as it begins; listeners whose `onBegan` returns true claim it, and its moves
 * and its end or cancellation go to them alone. Every binding is checked again just before its
 * call, because an earlier handler may have disabled the listener or taken it off its node.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class L>
bool EventDispatcher::Binding<L>::isLive() const {
    return node->isActive() && listener->isEnabled() &&
           std::ranges::count(node->getListeners(), listener.get(), &RefPtr<Listener>::get) > 0;
}

/// In reverse drawing order.
template <class L>
void EventDispatcher::collect(Node& node, std::vector<Binding<L>>& found) {
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    // Takes the children to be sorted by local z order. With orders -1, 0 and 2 the walk visits 2,
    // 0, the node itself, then -1.
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collect(**child, found);
    for (const auto& listener : node.getListeners()) {
        if (auto* wanted = dynamic_cast<L*>(listener.get())) found.push_back({&node, wanted});
    }
    for (; child != children.rend(); ++child) collect(**child, found);
}

template <class L>
std::vector<EventDispatcher::Binding<L>> EventDispatcher::listenersFromTop() {
    std::vector<Binding<L>> found;
    if (auto* scene = Director::getInstance()->getRunningScene()) collect(*scene, found);
    // Higher global z order comes first; being stable, the sort keeps the walk's order among
    // equals.
    std::ranges::stable_sort(found, std::greater{},
                             [](const auto& binding) { return binding.node->getGlobalZOrder(); });
    return found;
}

void EventDispatcher::deliver(const Gesture& gesture, TouchListener::Handler TouchListener::*handler) {
    for (const auto& claim : gesture.claims) {
        // A copy, since a handler may replace itself.
        const auto call = claim.listener.get()->*handler;
        // This holds for endings too: a listener disabled in mid-touch gets neither `onEnded` nor
        // `onCancelled`.
        if (call && claim.isLive()) call(gesture.touch);
    }
}

void EventDispatcher::touchBegan(int id, Vec2 location, Pointer pointer) {
    // If the id is still in use, its old claimants are told before the new touch starts.
    touchCancelled(id);
    lastPointer_ = pointer;
    const auto* scene = Director::getInstance()->getRunningScene();
    if (!scene || scene->ignoresTouches()) return;

    auto candidates = listenersFromTop<TouchListener>();
    // A lower priority number is asked earlier; equal ones stay in front-to-back order.
    std::ranges::stable_sort(candidates, {}, [](const auto& binding) { return binding.listener->priority; });
    Gesture gesture{{id, location, pointer}};
    for (const auto& candidate : candidates) {
        const auto onBegan = candidate.listener->onBegan;
        if (!onBegan || !candidate.isLive() || !onBegan(gesture.touch)) continue;
        gesture.claims.push_back(candidate);
        // A claim without `swallows` lets the listeners behind have the touch as well. If the
        // first claims and the second claims and swallows, both follow it and a third is not
        // asked.
        if (candidate.listener->swallows) break;
    }
    gestures_.emplace(id, std::move(gesture));
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    const auto found = gestures_.find(id);
    if (found == gestures_.end()) return;
    found->second.touch.moveTo(location);
    // Delivers from a copy, since a handler may cancel the touch and so remove the stored gesture
    // during the walk.
    deliver(Gesture(found->second), &TouchListener::onMoved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    // Taken out before the handlers run, so one that cancels all touches does not cancel this one
    // as well.
    auto ended = gestures_.extract(id);
    if (!ended) return;
    ended.mapped().touch.moveTo(location);
    deliver(ended.mapped(), &TouchListener::onEnded);
}

void EventDispatcher::touchCancelled(int id) {
    if (const auto cancelled = gestures_.extract(id)) deliver(cancelled.mapped(), &TouchListener::onCancelled);
}

void EventDispatcher::cancelAllTouches() {
    while (!gestures_.empty()) touchCancelled(gestures_.begin()->first);
}

void EventDispatcher::keyReleased(KeyCode key) {
    // Cleared for each key, so a stop holds back only the remaining listeners of the key being
    // delivered.
    keyStopped_ = false;
    for (const auto& binding : listenersFromTop<KeyListener>()) {
        const auto onReleased = binding.listener->onReleased;
        if (onReleased && !keyStopped_ && binding.isLive()) onReleased(key);
    }
}

} // namespace engine
