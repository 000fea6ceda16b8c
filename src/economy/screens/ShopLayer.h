#pragma once

#include "ui/TabbedLayer.h"

class ListView;

/// The crystal shop: a tab of packs for each colour, and the ways to promo codes and free crystals.
class ShopLayer final : public TabbedLayer {
public:
    /// Opens on the blue tab or the purple one; `shortToast` first says that the player is short of those crystals.
    static ShopLayer* create(bool blueTab, bool shortToast);
    ShopLayer();
    bool init(bool blueTab, bool shortToast);
    void onEnter() override;
    void onExit() override;
    /// A shop that has no screen beneath it leaves for the map of the last battle.
    void onBack(engine::Ref* sender = nullptr) override;

private:
    void addCodeButtons();
    void showPacks(int tab);
    void fillCard(engine::Node* cell, int row) const;

    int packCount_;
    ListView* list_ = nullptr;
};
