#pragma once

#include <vector>

#include "engine/Forward.h"

/// The bag at the bottom right that folds out into the four props. A prop comes from the player's stock or, without
/// one, is bought on the spot for purple crystals. The nodes belong to the control bar.
class PropBag {
public:
    PropBag(engine::Node* bottomBar, bool offered);
    PropBag(const PropBag&) = delete;

    /// Shows each prop's stock, or its price.
    void refreshNumLabelState();
    /// Closes the bag.
    void dismissPropsBg();

private:
    struct Kind;
    struct Slot {
        const Kind* kind;
        engine::MenuItem* button;
        engine::Label* count;
        engine::Node* priceTag;
        engine::Node* crystal;
    };

    void addSlot(engine::Node* bottomBar, const Kind& kind);
    void onPropBagClicked();
    void open();
    void onPropClicked(const Slot& slot);

    engine::Node* controlBar_;
    engine::ProgressTimer* shade_;
    engine::MenuItem* bagButton_;
    std::vector<Slot> slots_;
    bool isOpen_ = false;
};
