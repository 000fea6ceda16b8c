#pragma once

#include "ui/NoTouchLayer.h"

/// A title and a longer text, such as a mode's rules.
class MessageDialog final : public NoTouchLayer {
public:
    static MessageDialog* create(GameUILayer* owner, const std::string& title, const std::string& content,
                                 float fontSize);
    using NoTouchLayer::NoTouchLayer;
    bool init(const std::string& title, const std::string& content, float fontSize);
};
