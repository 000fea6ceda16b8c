#pragma once

#include "ui/Layout.h"

class GameUILayer;

// What the maps of the campaign, the expedition and the endless mode have in common.

/// A button tagged with its number. The flag that the player has just reached waves, and the others show their number.
engine::MenuItem* addMapFlag(engine::Node* parent, const ui::Spot& spot, int number, bool isLatest, int stars,
                             engine::MenuCallback onTap);

/// Opens one of the offers or notices that are due, unless a dialog is open already. Tells whether it did.
bool showPromotion(GameUILayer* screen);
