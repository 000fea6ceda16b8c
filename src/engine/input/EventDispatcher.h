#pragma once

#include <map>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

class Node;

/// Hands the host's touches and keys to the listeners of the running scene, in reverse drawing order.
class EventDispatcher {
public:
    void touchBegan(int id, Vec2 location, Pointer pointer = Pointer::Finger);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void cancelAllTouches();
    void keyReleased(KeyCode key);
    /// Keeps the key that is being delivered from the remaining listeners.
    void stopKey() { keyStopped_ = true; }
    /// What the last touch came from, a finger before the first: what the player points with.
    Pointer getLastPointer() const { return lastPointer_; }

private:
    template <class L>
    struct Binding {
        RefPtr<Node> node;
        RefPtr<L> listener;

        bool isLive() const;
    };
    struct Gesture {
        Touch touch;
        std::vector<Binding<TouchListener>> claims;
    };

    template <class L>
    static void collect(Node& node, std::vector<Binding<L>>& found);
    template <class L>
    static std::vector<Binding<L>> listenersFromTop();
    static void deliver(const Gesture& gesture, TouchListener::Handler TouchListener::*handler);

    std::map<int, Gesture> gestures_;
    bool keyStopped_ = false;
    Pointer lastPointer_ = Pointer::Finger;
};

} // namespace engine
