#pragma once

#include <map>
#include <string>

/// What battles and screens need to know of the arena's rules.
class ArenaAdapter {
public:
    static constexpr int kExpPerLevel = 10;
    static constexpr int kMaxLevel = 10;

    /// One point for each fight won.
    static int getArenaExp();
    static void setArenaExp(int experience);
    static int getArenaLevel();
    /// What the player may spend on the defence.
    static int getArenaInitWoodByLevel();
    /// All the wood that went into a tower, from its first building to its skills.
    static int getTowerCost(const std::string& tower, int level, const std::map<std::string, int>& skillLevels);

    /// The skill that the player has selected.
    static std::string getArenaSkill();
    /// An unknown skill has level 1, no value and no icon.
    static int getArenaSkillLevel(const std::string& skill);
    static float getArenaSkillValue(const std::string& skill);
    static float getArenaSkillValue(const std::string& skill, int level);
    static std::string getArenaSkillPic(const std::string& skill);
    static std::string getArenaSkillPicInBattle(const std::string& skill);
    static void useArenaSkill(bool mine);
};
