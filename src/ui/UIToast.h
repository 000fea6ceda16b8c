#pragma once

#include "engine/scene/Node.h"

/// A short message in the middle of the screen that fades and removes itself.
class UIToast final : public engine::Node {
public:
    /// Adds itself to the parent. It stays for at least a second.
    static UIToast* create(engine::Node* parent, const std::string& text, float seconds);
    /// The same with a key's text.
    static UIToast* showKey(engine::Node* parent, const std::string& key, float seconds = 1);
    /// Tells which level must be passed first.
    static UIToast* showLockedUntil(engine::Node* parent, int globalLevel);
    bool init(engine::Node* parent, const std::string& text, float seconds);
};
