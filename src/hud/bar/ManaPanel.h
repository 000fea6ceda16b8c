#pragma once

#include "engine/Forward.h"

class HUDInfo;

/// The bottom left of the control bar: the blue crystals, the mana bar, and the refill that the one buys for the other.
/// The nodes belong to the control bar.
class ManaPanel {
public:
    ManaPanel(engine::Node* bottomBar, bool hasOpponent);
    ManaPanel(const ManaPanel&) = delete;

    engine::ProgressTimer* getManaBar() const { return manaBar_; }
    engine::Node* getAddMana() const { return addMana_; }

    void showMana(const HUDInfo& side, bool opponent);
    void showCrystals();
    void showRefillPrice();

private:
    bool onAddManaClicked(const engine::Touch& touch);

    engine::Node* controlBar_;
    engine::Label* crystals_;
    engine::ProgressTimer* manaBar_;
    engine::Label* mana_;
    engine::Label* opponentMana_ = nullptr;
    engine::Node* fullIcon_;
    engine::Node* addMana_;
    engine::Label* refillPrice_;
};
