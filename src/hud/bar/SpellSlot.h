#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "hud/Spell.h"

class HUDInfo;

/// One spell on the control bar: its icon, price and cooldown, and the marker that is dragged from it to aim.
/// The nodes belong to the control bar.
class SpellSlot {
public:
    /// How far above a finger a spell lands, in design units, so that the finger does not hide its marker. Under a
    /// mouse's pointer, which hides nothing, it lands right there.
    static constexpr float kMarkerLift = 60;
    static float markerLift(engine::Pointer pointer);

    /// A spell that the level does not offer shows a lock.
    SpellSlot(Spell spell, engine::Node* bottomBar, engine::Node* markerLayer, bool offered, bool leavesRoomForBag);
    SpellSlot(const SpellSlot&) = delete;
    /// In the arena the opponent has a price and a cooldown too, which are kept up to date but out of sight.
    void addOpponentDisplay();

    bool isOffered() const { return offered_; }
    engine::Node* getBackground() const { return background_; }
    engine::Sprite* getIcon() const { return icon_; }
    engine::Sprite* getMarker() const { return marker_; }
    void setMarkerRadius(float radius);

    void showPrice(const HUDInfo& side, bool opponent);
    void showAffordability(const HUDInfo& side, bool opponent);
    void showCooldown(const HUDInfo& side, bool opponent);
    /// The glow of a spell that is ready, from its start.
    void startGlowing();
    void stopGlowing();
    bool isGlowing() const;

private:
    bool onTouch(const engine::Touch& touch);
    void onDrop(const engine::Touch& touch);
    /// Moves the marker to where the spell would land, and answers whether it can land there.
    bool aim(const engine::Touch& touch);
    engine::Vec2 target() const;
    bool canLandAt(engine::Vec2 point) const;

    Spell spell_;
    bool offered_;
    engine::Node* background_;
    engine::Sprite* icon_;
    engine::Node* ring_;
    engine::Node* glow_;
    engine::Label* price_;
    engine::Label* lackOfMana_;
    engine::ProgressTimer* shade_;
    engine::Sprite* marker_;
    engine::Label* opponentPrice_ = nullptr;
    engine::ProgressTimer* opponentShade_ = nullptr;
};
