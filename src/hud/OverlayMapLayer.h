#pragma once

#include <map>
#include <vector>

#include "engine/scene/Layer.h"
#include "hud/TipNode.h"

/// Lies over the units, and keeps the coming wave's flags. The flags themselves lie on the control bar.
class OverlayMapLayer final : public engine::Layer {
public:
    static OverlayMapLayer* create() { return engine::create<OverlayMapLayer>(); }

    /// Replaces the flags. It takes the style (1 when flyers come, else 0) by the index of the map's flag.
    void tipsAppear(const std::map<int, int>& styles);
    void tipsStep(float progress);
    void tipsDisappear();
    const std::vector<engine::RefPtr<TipNode>>& getTipNodes() const { return tipNodes_; }
    void setTipNodes(std::vector<engine::RefPtr<TipNode>> flags) { tipNodes_ = std::move(flags); }

private:
    std::vector<engine::RefPtr<TipNode>> tipNodes_;
};
