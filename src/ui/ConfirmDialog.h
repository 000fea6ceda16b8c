#pragma once

#include "ui/NoTouchLayer.h"

/// A question with an OK button. It posts one notification for OK and another for its close button (an empty name
/// stands for the usual one), and none for the back key.
class ConfirmDialog final : public NoTouchLayer {
public:
    static ConfirmDialog* create(GameUILayer* owner, const std::string& title, const std::string& text,
                                 const std::string& okEvent = {}, const std::string& exitEvent = {});
    using NoTouchLayer::NoTouchLayer;
    bool init(const std::string& title, const std::string& text, const std::string& okEvent,
              const std::string& exitEvent);
};
