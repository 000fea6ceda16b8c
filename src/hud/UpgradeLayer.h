#pragma once

#include "hud/TowerOffers.h"
#include "hud/TowerRing.h"

class OfferBoard;
class RingButton;

/// The ring of actions that opens on a built tower: up to three offers, selling, and the flag by which a rally point
/// or the place of the mines is chosen. A first tap on a button previews it, and a second pays for it.
class UpgradeLayer final : public TowerRing {
public:
    static UpgradeLayer* create() { return engine::create<UpgradeLayer>(); }
    bool init() override;

    /// Whether the ring opened. Asked for the site that it is open on, it closes.
    bool displayTower(const Tower* tower);
    /// Does nothing while a lesson needs the menu.
    void dismiss() override;
    /// Whether the ring is open, or a rally point is being chosen.
    bool displaying() const { return isOpen() || assambling_; }
    /// Keeps the buttons in line with the wood and the tower.
    void step(float dt);

    /// Whether a rally point is being chosen.
    bool getAssambling() const { return assambling_; }
    void cancelAssambleState() { close(); }

private:
    /// Null once the menu has begun to close, or the tower is gone.
    Tower* tower() const;
    void close();
    void onDismissFinished();
    void markSoldiers(bool selected) const;

    void showOffers(const Tower& tower);
    void showSellButton(const Tower& tower);
    void refreshRallyButton(const Tower& tower);
    void unSelectAll();

    void onOfferClicked(OfferSlot slot);
    void selectOffer(OfferSlot slot);
    void buyOffer(OfferSlot slot);
    void buySkill(OfferSlot slot);
    void addUpgradeSkillEffect(engine::Vec2 worldPoint);
    void onSellClicked();

    void showTowerRange(float baseRange, float range);
    void showTowerUpgradeRange(float range);

    void onArmyAssambleClicked();
    void showArmyAssambleRange(float range);
    void onRallyTouchBegan(engine::Vec2 point, float range);
    void rallyAt(engine::Vec2 point);

    int towerId_ = -1;
    engine::Vec2 towerPos_; ///< in this layer's space
    bool assambling_ = false;
    TowerOffers offers_;
    std::array<RingButton*, kOfferSlots> offerButtons_{};
    RingButton* btnSell_ = nullptr;
    RingButton* selected_ = nullptr;
    engine::MenuItem* btnArmyAssamble_ = nullptr;
    engine::Sprite* rangeSprite_ = nullptr; ///< also carries the touch listener while a point is chosen
    engine::Sprite* upgradeRangeSprite_ = nullptr;
    OfferBoard* infoBoard_ = nullptr;
    engine::Sprite* mineMarker_ = nullptr; ///< among the units
};
