#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/QVValue.h"

/// One tower of a defence.
struct ArenaTower {
    /// The build site.
    int portal = 0;
    std::string name;
    int level = 1;
    /// Levels by skill name.
    std::map<std::string, int> skills;
    /// The rally point, or where mines are buried; -1 for none.
    int assPosX = -1;
    int assPosY = -1;
};

/// One defending hero.
struct ArenaHeroes {
    std::string name;
    QVValue<int> level{1};
    int posX = -1;
    int posY = -1;
    /// Overall levels by piece.
    std::map<std::string, int> equip;
    /// Empty when the hero brings no pet.
    std::string petName;
    std::string petUId;
    int petLevel = 1;
    int petSubLevel = 1;
};

/// What one player leaves in the arena for the others to attack.
struct ArenaDefense {
    static constexpr int kSiteCount = 14;

    /// The texts that a defence document nests.
    static std::string writeTowers(const std::vector<ArenaTower>& towers);
    static std::string writeHeroes(const std::vector<ArenaHeroes>& heroes);
    /// Of the player's talents as they stand.
    static std::string writeTalent();

    /// Replaces the towers, talents and heroes, and the skill if the document names one.
    void parse(const std::string& document);
    /// Makes a stranger's defence safe to build: drops what the data files don't know and bounds the levels.
    void dropUnknown();

    int power = 0;
    int score = 0;
    std::string salt;
    std::string skill;
    int skillLevel = 1;
    std::vector<ArenaTower> towers;
    /// Levels by wire key.
    std::map<std::string, int> talent;
    std::vector<ArenaHeroes> heroes;
};
