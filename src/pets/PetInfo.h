#pragma once

#include <string>
#include <vector>

#include "framework/QVValue.h"

/// One ability of a pet.
struct AbilityInfo {
    std::string name;
    /// The tower group that it acts on, "all", or empty.
    std::string target;
    /// A fraction: 0.05 is five percent.
    QVValue<float> value{0};
};

/// One pet, the player's own or an opponent's.
struct PetInfo {
    static constexpr int kMaxLevel = 4;
    static constexpr int kMaxSubLevel = 5;

    std::string uId;
    /// The kind.
    std::string name;
    /// The tier: star, moon, sun or crown.
    int level = 1;
    int subLevel = 1;
    std::string skillName;
    std::vector<AbilityInfo> abilities;
    /// Empty while the pet follows no hero.
    std::string bindHero;
};
