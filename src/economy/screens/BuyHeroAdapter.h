#pragma once

#include <string>

class GameUILayer;

/// The one way to buy a hero from the hero screens.
class BuyHeroAdapter {
public:
    BuyHeroAdapter() = delete;

    /// Buys at once, or first asks in a dialog over the running scene.
    static void onBuy(GameUILayer* owner, const std::string& hero, bool withDialog);
};
