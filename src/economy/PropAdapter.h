#pragma once

#include <string>

#include "economy/SupplyTunables.h"

/// What the control bar spends in a battle: props and crystals. The caller checks the stock or the balance first.
class PropAdapter {
public:
    PropAdapter() = delete;

    static int getPropNum(const std::string& key);
    static void useOneProp(const std::string& key);
    /// The blue balance.
    static int getCrystal();
    /// Pays for a mana refill.
    static void useCrystal(int amount);
    /// Pays for a prop bought on the spot.
    static void usePurpleCrystal(int amount);
};
