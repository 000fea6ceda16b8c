#pragma once

#include <string>

#include "ui/ProgressLayer.h"

/// The spinner that waits while a promo code is redeemed. It closes with a toast on its owner.
class FreeCodeLayer final : public ProgressLayer {
public:
    static FreeCodeLayer* create(GameUILayer* owner, const std::string& code);
    using ProgressLayer::ProgressLayer;
    bool init(const std::string& code);
    void onEnter() override;

private:
    std::string code_;
};
