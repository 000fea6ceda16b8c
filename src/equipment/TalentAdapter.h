#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/ProtoTables.h"

class MenuController;

/// Carries the talents into a battle. With `arena` set, a function works on the opponent's side, at the levels that
/// came with the opponent's defence. A talent whose value is not positive changes nothing.
class TalentAdapter {
public:
    /// As a level: the one that the player has bought.
    static constexpr int kCurrentLevel = -1;

    TalentAdapter() = delete;

    /// 0 for an unknown talent.
    static float getValue(const std::string& talent, int level = kCurrentLevel);
    static float getValue2(const std::string& talent, int level = kCurrentLevel);
    static int getTalentLevel(const std::string& talent);
    using WireKeys = std::vector<std::pair<std::string, std::string>>;
    /// Each talent with the short key under which its level travels with an arena defence.
    static const WireKeys& getWireKeys();
    static void log() {}

    /// Replaces one side's configured mana, lives and spell figures.
    static void applyTalent(MenuController& menu, bool arena);
    /// Switches the learned skills on and sets their figures.
    static void applyTalentToHero(RoleProtoTable& heroes, bool arena);
    /// Percentages would compound, so the table must be fresh from its file.
    static void applyTalentToTower(TowerProtoTable& towers, bool arena);

    /// The unit that the call-soldiers spell sends.
    static std::string getWarriorName(bool arena);
    /// The sprite frame of the player's called soldiers.
    static std::string getWarriorPic();
};
