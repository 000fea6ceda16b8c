/*
 * Answers questions about the fixed family table, from base to evolved towers and back, and
 * compares it with the evolutions that the tower table declares.
 */
#include "units/towers/TowerFamilies.h"

#include <algorithm>

#include "units/towers/TowerProto.h"

namespace {

const TowerFamily* familyOf(std::string_view base) {
    const auto found = std::ranges::find(kTowerFamilies, base, &TowerFamily::base);
    return found == kTowerFamilies.end() ? nullptr : &*found;
}

} // namespace

std::vector<std::string> TowerFamilies::membersOf(std::string_view base) {
    const TowerFamily* family = familyOf(base);
    if (!family) return {};
    return {std::string(family->base), std::string(family->evolved[0]), std::string(family->evolved[1])};
}

std::vector<std::string> TowerFamilies::evolvedTowers() {
    std::vector<std::string> towers;
    for (const TowerFamily& family : kTowerFamilies)
        towers.insert(towers.end(), family.evolved.begin(), family.evolved.end());
    return towers;
}

std::string_view TowerFamilies::baseOf(std::string_view tower) {
    for (const TowerFamily& family : kTowerFamilies) {
        if (std::ranges::count(family.evolved, tower)) return family.base;
    }
    // Bases and unknown names both end here: "artillery" gives "cannon", while "cannon" gives
    // itself. The result may view the argument's own characters, so it must not outlive them.
    return tower;
}

std::vector<std::string> TowerFamilies::problemsWith(const TowerProtoTable& towers) {
    std::vector<std::string> problems;
    for (const auto& [name, tower] : towers) {
        // Towers of no family, such as the lessons' shooters, may evolve as they like.
        const TowerFamily* family = familyOf(name);
        if (!family || tower.evolutions.empty()) continue;
        // The two loops check opposite directions, so one wrong name can give two problems. If
        // "bunker" evolved into "alchemist_lab" and "steam_works", the first loop would report
        // "steam_works" and the second the absent "flying_fortress".
        for (const Evolution& evolution : tower.evolutions) {
            if (!std::ranges::count(family->evolved, evolution.name))
                problems.push_back(evolution.name + ", which " + name + " evolves into, is not in its family");
        }
        for (std::string_view evolved : family->evolved) {
            if (std::ranges::count(tower.evolutions, evolved, &Evolution::name) == 0)
                problems.push_back(std::string(evolved) + " of the family of " + name + " is no evolution of it");
        }
    }
    // Makes the report's order independent of the table's.
    std::ranges::sort(problems);
    return problems;
}
