#pragma once

#include <string>

/// The paid gift that always holds some blue crystals, and on top of them one prize: more crystals, or a hero.
/// Payments are counted in `KslPrefs::getMysteriousGiftsOwed` until their gifts are opened.
class MysteriousGift {
public:
    /// The prizes before it are the tiers of crystals.
    static constexpr int kHeroPrize = 3;
    /// Of a limited offer. The first of these gifts holds the second tier, and the last one the hero.
    static constexpr int kPurchaseLimit = 10;

    MysteriousGift() = delete;

    static std::string getHero();
    static int getBaseBonus();
    static int getBonus(int tier);
    /// The gifts of the limited offer that have been opened for its present hero.
    static int getPayCount();

    /// Draws, grants and saves one gift that is owed, and returns its prize.
    static int open(bool limited);
};
