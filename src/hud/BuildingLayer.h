#pragma once

#include <vector>

#include "hud/TowerRing.h"

class RingButton;

/// The ring of towers to build that opens on an empty build site. A first tap on a kind previews it with its range,
/// and a second builds it.
class BuildingLayer final : public TowerRing {
public:
    static BuildingLayer* create() { return engine::create<BuildingLayer>(); }
    bool init() override;

    /// Whether the ring opened. Asked for the site that it is open on, it closes.
    bool displayPortal(int portalIndex);
    void dismiss() override;
    bool displaying() const { return isOpen(); }
    /// Keeps the buttons in line with the wood.
    void step(float dt);

    /// The ring's buttons, one to a kind of tower.
    void onBunkerButton() { onTowerButton(kBunker); }
    void onBarracksButton() { onTowerButton(kBarracks); }
    void onCannonButton() { onTowerButton(kCannon); }
    void onMagicTowerButton() { onTowerButton(kMagicTower); }

private:
    struct Kind;
    enum KindIndex { kBunker, kBarracks, kCannon, kMagicTower, kKindCount };
    static const Kind& kindAt(KindIndex index);

    void addButton(KindIndex index);
    /// A first tap previews the tower and its range, and a second builds it.
    void onTowerButton(KindIndex index);
    void select(const Kind& kind, RingButton& button);
    void build(const Kind& kind, int price);
    void showTowerAndRange(const Kind& kind);
    void hideTowerAndRange();
    void unSelectAll();

    std::vector<RingButton*> buttons_; ///< by kind
    RingButton* selected_ = nullptr;
    engine::Sprite* towerPreview_ = nullptr; ///< among the units
    engine::Sprite* rangeSprite_ = nullptr;
};
