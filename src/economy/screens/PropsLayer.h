#pragma once

#include "ui/GameUILayer.h"

/// The shop of battle props.
class PropsLayer final : public GameUILayer {
public:
    static PropsLayer* create();
};
