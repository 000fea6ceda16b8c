#pragma once

#include <array>
#include <optional>
#include <string>

class Tower;

/// What one of the tower menu's three upper buttons stands for.
struct TowerOffer {
    enum class Kind { None, Upgrade, Evolution, Hire, Skill };

    explicit operator bool() const { return kind != Kind::None; }

    Kind kind = Kind::None;
    /// Of the tower to become, the army or the skill.
    std::string name;
    std::string picture;
    /// None for a skill that can't be raised.
    std::optional<int> price;
    /// The range to preview; 0 is none.
    float range = 0;
    /// The level forbids it.
    bool locked = false;
    /// For a skill alone; 0 until it is learned.
    std::optional<int> skillLevel;
    /// Empty where there is nothing to explain.
    std::string titleKey;
    std::string descKey;
};

enum OfferSlot { kLeftOffer, kTopOffer, kRightOffer, kOfferSlots };
using TowerOffers = std::array<TowerOffer, kOfferSlots>;

/// Below its top level a tower offers its upgrade; there, its evolutions, else its hires, else its skills.
TowerOffers offersOf(const Tower& tower);
/// Learns the tower's skill of that name, or raises it by a level.
void advanceSkill(Tower& tower, const std::string& name);
/// What selling the tower brings. While the arena defence is edited that is all it has cost.
int sellPriceOf(const Tower& tower);
/// The wood that the tower and its skills take from the allowance for an arena defence.
int arenaCostOf(const Tower& tower);
