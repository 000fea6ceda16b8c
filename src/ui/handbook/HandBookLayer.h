#pragma once

#include <array>

#include "ui/TabbedLayer.h"

class HandbookCatalogue;

/// The handbook of the enemies, towers and pets that the player has met.
class HandBookLayer final : public TabbedLayer {
public:
    static HandBookLayer* create() { return engine::create<HandBookLayer>(); }
    HandBookLayer() : TabbedLayer("um_page_HandbookScene") {}
    bool init() override;

private:
    enum Tab { kEnemyTab, kTowerTab, kPetTab, kTabCount };

    void showCatalogue(Tab tab);
    void onPet();

    std::array<HandbookCatalogue*, kTabCount> catalogues_{};
};
