#pragma once

#include <string>

/// The platform's text-input box. What the player confirms is posted as `Notify::kEditBoxOk`.
class QVEditBox {
public:
    static void show(const std::string& title, const std::string& initialText, int maxLength);
    /// Called by the platform when the box closes. A blank text is dropped.
    static void onOK(const std::string& text);
};
