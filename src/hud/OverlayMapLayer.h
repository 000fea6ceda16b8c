#pragma once

#include <map>

#include "engine/scene/Layer.h"

/// Lies over the units and holds the wave-call flags.
class OverlayMapLayer : public engine::Layer {
public:
    static OverlayMapLayer* create() { return engine::create<OverlayMapLayer>(); }

    /// The style (1 when flyers come, else 0) by the index of the map's flag.
    void tipsAppear(const std::map<int, int>& styles);
    void tipsStep(float progress);
    void tipsDisappear();
};
