#pragma once

#include "ui/NoTouchLayer.h"

/// Invites the player to rate the game in the store.
class RateUsDialog final : public NoTouchLayer {
public:
    static RateUsDialog* create(GameUILayer* owner) { return engine::withInit(engine::make<RateUsDialog>(owner)); }
    using NoTouchLayer::NoTouchLayer;
    ~RateUsDialog() override;

    bool init() override;
    void onBack(engine::Ref* sender = nullptr) override;
};
