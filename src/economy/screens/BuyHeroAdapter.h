#pragma once

#include <string>

class GameUILayer;

/// The way from any screen to the purchase of a hero.
class BuyHeroAdapter {
public:
    BuyHeroAdapter() = delete;

    /// Opens the hero's offer on the running scene or, without `withDialog`, starts the purchase at once.
    static void onBuy(GameUILayer* owner, const std::string& hero, bool withDialog);
};
