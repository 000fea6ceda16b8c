#pragma once

#include "ui/GameUILayer.h"

/// The talent screen.
class TalentLayer : public GameUILayer {
public:
    static TalentLayer* create() { return engine::create<TalentLayer>(); }
};
