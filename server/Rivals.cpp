/*
 * Makes up the server's own players from nothing but a number. The constructor derives the id,
 * name and region, and buildDefense puts together towers, heroes and a skill to suit an arena
 * level, adding up their worth as it goes. Every choice comes from pick, which keeps no state, so
 * the same rival comes out alike each time.
 */
#include "server/Rivals.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/Json.h"

namespace server {
namespace {

constexpr const char* kForenames[] = {"Alder", "Briar", "Cress", "Dunlin", "Elver", "Fern",  "Grebe", "Heron",
                                      "Iris",  "Moss",  "Newt",  "Osier",  "Rush",  "Sedge", "Teal"};
constexpr const char* kSurnames[] = {"bank", "ford", "gate", "holt", "mere", "mill", "wick", "wood"};
constexpr const char* kRegions[] = {"China", "USA", "UK", "Germany", "France", "Brazil", "Russia", "Spain"};
// The names differ only because 15 and 8 also share no factor. Tables of 12 and 10 would pass this
// check, yet repeat after 60 rivals.
static_assert(std::size(kForenames) * std::size(kSurnames) == Rival::kCount);

constexpr const char* kHeroes[] = {"Warrior", "Priest", "Assassin", "Wizard", "BombMan", "DragonWarrior"};
/// In the order in which the arena levels unlock them.
constexpr const char* kArenaSkills[] = {"Shield",   "Stealth",     "Accelerate", "Startle",     "Fade",
                                        "RainFire", "SoldierArmy", "Freeze",     "RecoverLife", "Invincible"};

struct TowerKind {
    const char* name;
    std::vector<const char*> skills;
};

/// Any four in a row are one of each family.
const TowerKind kTowers[] = {
    {"alchemist_lab", {"poisionArea", "midas"}},
    {"steel_works", {"strength", "grenadier"}},
    {"super_cannons", {"burnBomb", "spwanBomb"}},
    {"power_tower", {"forceAura", "energyShock"}},
    {"flying_fortress", {"longsight", "furyAura"}},
    {"steam_works", {"rapidFire", "flamethrower"}},
    {"artillery", {"missileLauncher"}},
    {"black_arts_tower", {"ahrimanTwine", "soulScream"}},
};

/// What a tower costs on average, at its first and second level and for each level of a skill.
constexpr int kTowerWood[] = {430, 700};
constexpr int kSkillWood = 150;
constexpr int kSiteCount = 10;

// Wraps an index past the end: 17 gives the forename at 2 and the surname at 1, "Cressford".
template <class Table>
const auto& cycle(const Table& table, int index) {
    return table[index % std::size(table)];
}

// Appends the towers and returns the wood they cost. At arena level 4 the skill level is 1, so a
// second-level tower with two skills costs 700 + 2 * 150 = 1000.
int addTowers(json::Array& towers, const Rival& rival, int arenaLevel) {
    // The cap keeps the sites below distinct, as steps of three come back to the first one after
    // ten towers.
    const int count = std::min(kSiteCount, arenaLevel == 1 ? 4 + rival.pick(1, 3) : 5 + arenaLevel + rival.pick(1, 2));
    const int level = std::min(arenaLevel, 2);
    const int skillLevel = (arenaLevel - 1) / 3;
    int wood = 0;
    for (int i = 0; i < count; ++i) {
        const TowerKind& kind = cycle(kTowers, rival.pick(2, std::size(kTowers)) + i);
        json::Array skills;
        for (const char* skill : kind.skills) {
            if (skillLevel > 0) skills.add(json::Object().add("k", skill).add("v", skillLevel));
            wood += skillLevel * kSkillWood;
        }
        // Steps of three reach every site, and spread a few towers along the whole road.
        const int site = (rival.pick(3, kSiteCount) + 3 * i) % kSiteCount;
        towers.add(json::Object().add("portal", site).add("name", kind.name).add("level", level).add("skills", skills));
        wood += kTowerWood[level - 1];
    }
    return wood;
}

// Appends one to three heroes and returns their share of the power. A single hero of level 4 at
// arena level 1 adds 30 * 4 + 240 = 360.
int addHeroes(json::Array& heroes, const Rival& rival, int arenaLevel) {
    const int count = std::min(3, 1 + (arenaLevel + rival.pick(4, 2)) / 2);
    const int level = 3 + arenaLevel + rival.pick(5, 3);
    json::Object equip;
    for (const char* piece : {"helmet", "weapon", "armor", "boots"}) equip.add(piece, arenaLevel);
    for (int i = 0; i < count; ++i) {
        json::Object hero;
        hero.add("name", cycle(kHeroes, rival.pick(6, std::size(kHeroes)) + i)).add("level", level);
        heroes.add(hero.add("posX", -1).add("posY", -1).add("equip", equip));
    }
    return count * (30 * level + 240 * arenaLevel);
}

} // namespace

// The region's pick reads the number, which must therefore stay declared ahead of it.
Rival::Rival(int number)
    : number(number),
      did(kIdPrefix + std::to_string(number)),
      name(std::string(cycle(kForenames, number)) + cycle(kSurnames, number)),
      region(kRegions[pick(0, std::size(kRegions))]) {}

// Scrambles number and topic in unsigned arithmetic, where overflow wraps, and takes the
// remainder, so count must be above zero. Without the 1 added, rival 0 would get 0 for topic 0
// whatever the count. Choices that should not move together need different topics.
int Rival::pick(int topic, int count) const {
    std::uint32_t bits = (number + 1u) * 0x9E3779B9u + topic * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    return static_cast<int>((bits ^ bits >> 15) % count);
}

// The arena level must be from 1 to 10: it indexes the tower costs from 1, and bounds the pick
// among the ten arena skills. At level 3 that pick is among the first three.
Rival::Defense Rival::buildDefense(int arenaLevel) const {
    json::Array towers;
    json::Array heroes;
    const int power = 1000 + addTowers(towers, *this, arenaLevel) + addHeroes(heroes, *this, arenaLevel);
    json::Object document;
    document.add("towers", towers.str()).add("talent", "{}").add("heroes", heroes.str());
    document.add("skill", kArenaSkills[pick(7, arenaLevel)]).add("skillLevel", 1 + arenaLevel / 5);
    return {document.str(), power};
}

} // namespace server
