#pragma once

#include "engine/Forward.h"
#include "ui/TabbedLayer.h"

/// The shop of battle props, which are bought one at a time for blue crystals.
class PropsLayer final : public TabbedLayer {
public:
    static PropsLayer* create() { return engine::create<PropsLayer>(); }
    PropsLayer() : TabbedLayer({}) {}
    bool init() override;

private:
    /// Returns the label that shows the stock.
    engine::Label* addStock(int row);
    void addCell(int row, engine::Label* stock);
    void buy(int row, engine::Label* stock);
};
