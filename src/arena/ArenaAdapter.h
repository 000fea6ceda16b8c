#pragma once

#include <map>
#include <string>

/// What a battle needs to know of the arena's rules.
class ArenaAdapter {
public:
    static int getArenaInitWoodByLevel();
    static int getTowerCost(const std::string& tower, int level, const std::map<std::string, int>& skillLevels);
    static std::string getArenaSkill();
    static std::string getArenaSkillPicInBattle(const std::string& skill);
    static void useArenaSkill(bool mine);
};
