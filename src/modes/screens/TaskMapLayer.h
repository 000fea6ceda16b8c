#pragma once

#include "ui/GameUILayer.h"

/// The map of the expedition.
class TaskMapLayer final : public GameUILayer {
public:
    static TaskMapLayer* create();
};
