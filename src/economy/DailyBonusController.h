#pragma once

#include <string>
#include <vector>

#include "economy/DailyBonusFactory.h"

/// The names under which bonus tables and award popups know what can be granted.
namespace GrantName {
inline constexpr char kBlueCrystal[] = "blue_crystal";
inline constexpr char kPurpleCrystal[] = "purple_crystal";
inline constexpr char kEgg[] = "egg";
inline constexpr char kFreeze[] = "prop_frozen";
inline constexpr char kFireRain[] = "prop_firerain";
inline constexpr char kReinforcement[] = "prop_reinforcement";
inline constexpr char kLives[] = "prop_lives";
inline constexpr char kMergeStone[] = "merge_stone";
} // namespace GrantName

/// Grants and rolls the items of the daily bonus.
class DailyBonusController {
public:
    DailyBonusController() = delete;

    /// Any name that is not a `GrantName` is an equipment fragment. The day only goes to analytics.
    static void addBonus(const std::string& name, int count, int day);
    /// Twelve items for the roll animation, the last of which is the prize; none when the day has no items.
    static std::vector<DailyBonusItem> produceBonusImageRollArray(int day);
};
