#pragma once

#include "ui/NoTouchLayer.h"

/// Asks before purple crystals are exchanged for a fragment, with a box to stop asking. Only OK stores the box.
class WarnLayer final : public NoTouchLayer {
public:
    static WarnLayer* create(GameUILayer* owner, const std::string& text, std::function<void()> onConfirm);
    using NoTouchLayer::NoTouchLayer;
    bool init(const std::string& text, std::function<void()> onConfirm);

private:
    bool warnsAgain_ = true;
};
