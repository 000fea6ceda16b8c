#pragma once

#include <functional>
#include <string>

/// The four battle props. Each key is also the preference that holds the prop's stock.
namespace PropKey {
inline constexpr char kFreeze[] = "prop_poison";
inline constexpr char kFireRain[] = "prop_firerain";
inline constexpr char kReinforcement[] = "prop_reinforcement";
inline constexpr char kLives[] = "prop_lives";
} // namespace PropKey

/// The player's stock of each battle prop.
class SupplyTunables {
public:
    /// The talent screen's answer to unlocked supplies; empty while that screen is not listening.
    static inline std::function<void()> talentLayerOnShow;

    SupplyTunables() = delete;

    static void load();
    /// 0 for an unknown key.
    static int getSupplyCount(const std::string& key);
    /// Adds a signed amount to a stock and stores all four, without flushing.
    static void addOne(const std::string& key, int amount);
    static void saveSupplyCount();
    static void flush();
    static void talentlayerOnRespond();

private:
    static void createItem(const std::string& key);
};
