#pragma once

#include <string>

#include "ui/NoTouchLayer.h"

/// Offers one energy for the expedition, or several. Its buttons only post a notification.
class TaskEnergyPayDialog final : public NoTouchLayer {
public:
    static TaskEnergyPayDialog* create(GameUILayer* owner) {
        return engine::withInit(engine::make<TaskEnergyPayDialog>(owner));
    }

    using NoTouchLayer::NoTouchLayer;
    bool init() override;

private:
    void addOffer(float x, const std::string& textKey, int price, const char* notification);
};
