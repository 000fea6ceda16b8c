// The force value of a defence.

#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "framework/Log.h"
#include "pets/PetAdapter.h"
#include "pets/PetSystem.h"

using namespace corvane;

namespace {

using TalentKeys = std::vector<const char*>;

// A key that the defence has no talent for adds nothing, the same as level 0. With life at 3 and
// mana at 2, the keys life, mana and stun give 5.
int sumOfLevels(const ArenaDefense& defense, const TalentKeys& keys) {
    int sum = 0;
    for (const char* key : keys) {
        if (const auto level = defense.talent.find(key); level != defense.talent.end()) sum += level->second;
    }
    return sum;
}

// These talents count for any defence. A hero's own talents are added in getHeroScore, and the
// tower talents act as a factor in getTowerScore, so a key belongs in just one of the three places
// or it would count twice.
int getTalentScore(const ArenaDefense& defense) {
    return 50 * sumOfLevels(defense, {"life", "mana", "manaInc", "fireRain", "freeze", "burn", "sldCd", "sldLast",
                                      "sldAtk", "sldHP", "sldRge", "crit", "hp", "charge", "stun"});
}

// A hero of level 10 with two pieces at levels 2 and 3, and 4 levels in its own talents, scores
// 300 + 300 + 200 = 800.
int getHeroScore(const ArenaDefense& defense, const ArenaHeroes& hero) {
    static const std::map<std::string, TalentKeys> talents{
        {"Warrior", {"hw", "hs", "bh", "ac"}},       {"Assassin", {"bt", "sa", "lt", "ar"}},
        {"Wizard", {"st", "rt", "sb", "aw"}},        {"Priest", {"hg", "hsk", "rl", "la"}},
        {"DragonWarrior", {"ss", "fs", "is", "df"}}, {"BombMan", {"bb", "dbb", "de", "ep"}},
    };
    int score = 30 * hero.level;
    for (const auto& [piece, level] : hero.equip) score += 60 * level;
    // A hero that is not in the table is scored by level and equipment alone. The check also keeps
    // at() from throwing.
    if (talents.contains(hero.name)) score += 50 * sumOfLevels(defense, talents.at(hero.name));
    cvlog("ArenaMgr::calculateForceValue() getHeroScore(%d), name(%s),level(%d)", score, hero.name, hero.level);
    return score;
}

int getPetScore(const ArenaHeroes& hero) {
    const int score = 1000 * hero.petLevel + 100 * hero.petSubLevel;
    cvlog("ArenaMgr::calculateForceValue() getPetScore(%d), name(%s),level(%d),subLevel(%d)", score, hero.petName,
          hero.petLevel, hero.petSubLevel);
    return score;
}

// The cost of each tower is multiplied by its group's talent and pets. A cost of 200 with the
// talent at 5 and a pet factor of 1.5 gives 200 * 1.25 * 1.5 = 375.
int getTowerScore(const ArenaDefense& defense, const std::vector<PetInfo>& pets) {
    struct Group {
        const char* name;
        const char* talent;
        float petFactor = 1;
    } groups[] = {{"bunker", "bunker"}, {"barracks", "barracks"}, {"cannon", "cannon"}, {"magicTower", "magic"}};
    // The factors are handed over by position, so the order of the groups above must match this
    // call. Each starts at 1, which leaves the cost as it is.
    PetAdapter::getPetForceMulti(pets, groups[0].petFactor, groups[1].petFactor, groups[2].petFactor,
                                 groups[3].petFactor);

    int sum = 0;
    for (const ArenaTower& tower : defense.towers) {
        const Group* group = std::ranges::find_if(
            groups, [&tower](const Group& each) { return PetAdapter::isKindOfTower(tower.name, each.name); });
        // A tower of no group counts at its plain cost. The test for the end has to come first,
        // since there is no group to read then.
        const float factor =
            group == std::end(groups) ? 1 : (1 + sumOfLevels(defense, {group->talent}) / 20.0f) * group->petFactor;
        // The fraction is dropped for each tower, not for the sum: two towers worth 10.5 add 20,
        // not 21.
        const int score = static_cast<int>(ArenaAdapter::getTowerCost(tower.name, tower.level, tower.skills) * factor);
        cvlog("ArenaMgr::calculateForceValue() getTowerCost(%d), name(%s),level(%d),multi(%.2f)", score, tower.name,
              tower.level, factor);
        sum += score;
    }
    return sum;
}

} // namespace

// The heroes go first because their pets, gathered on the way, also raise the tower score.
int ArenaMgr::calculateForceValue(const ArenaDefense& defense) {
    int heroScore = 0;
    int petScore = 0;
    std::vector<PetInfo> pets;
    for (const ArenaHeroes& hero : defense.heroes) {
        heroScore += getHeroScore(defense, hero);
        if (hero.petName.empty()) continue;
        petScore += getPetScore(hero);
        pets.push_back(PetSystem::getInstance()->generatePetInfo(hero.petName, "", hero.petLevel, hero.petSubLevel));
    }
    const int talentScore = getTalentScore(defense);
    const int towerScore = getTowerScore(defense, pets);
    // The player's own skill counts, whoever's defence it is.
    const int skillScore = 1000 * ArenaAdapter::getArenaSkillLevel(ArenaAdapter::getArenaSkill());
    const int total = talentScore + towerScore + heroScore + petScore + skillScore;
    cvlog("ArenaMgr::calculateForceValue() Score = %d, talent(%d), tower(%d), hero(%d), pet(%d), arenaSkill(%d)", total,
          talentScore, towerScore, heroScore, petScore, skillScore);
    return total;
}
