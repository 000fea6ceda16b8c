#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ProtoTables.h"

/// A base tower, which the player builds on a site, and the two towers that it evolves into at its top level.
struct TowerFamily {
    std::string_view base;
    std::array<std::string_view, 2> evolved;
};

/// The families that the talents, the pets and the arena tell apart. The tower table declares the same evolutions,
/// which `TowerFamilies::problemsWith` holds it to.
inline constexpr std::array<TowerFamily, 4> kTowerFamilies{{
    {"bunker", {"alchemist_lab", "flying_fortress"}},
    {"barracks", {"steam_works", "steel_works"}},
    {"magicTower", {"power_tower", "black_arts_tower"}},
    {"cannon", {"artillery", "super_cannons"}},
}};

namespace TowerFamilies {

/// The base and then its evolved towers; empty for a name that is no family's base.
std::vector<std::string> membersOf(std::string_view base);
/// The evolved towers of all families, family by family.
std::vector<std::string> evolvedTowers();
/// The base tower of an evolved one; any other name is a base of itself.
std::string_view baseOf(std::string_view tower);
/// Where the table's evolutions and the families part: an evolution of a family's base that the family leaves out,
/// and a tower of the family that its base does not evolve into. A base that the table gives no evolutions is
/// left alone, as is a tower of no family.
std::vector<std::string> problemsWith(const TowerProtoTable& towers);

} // namespace TowerFamilies
