#pragma once

#include <string>

#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelItem.h"

class Mission;

/// Which level file a battle is played from. Every kind but `Level` has a fixed one.
enum class BattleKind { Level, FirstPlay, WorldBoss, Arena, DefenceEditing };

/// The campaign's memory and the one door into a battle. It owns the mission chains and gives every level of every
/// mode one global number: normal 1-45, hard 46-90, expedition 91-105, endless 106-120, world boss 1000, arena fight
/// 10000 and defence editing 10001.
class LevelTunables {
public:
    /// A level as its chain knows it.
    struct ChainPosition {
        std::string mode;
        int index = 0;
    };

    /// A campaign level as the world map shows it; both are 0 for a level that is not on the map.
    struct MapPosition {
        int mapIndex = 0;
        int subLevel = 0;
    };

    LevelTunables() = delete;

    static void load();
    /// Does nothing: a chain saves itself when a result is recorded.
    static void save() {}

    /// Null when there is no chain of that name.
    static Mission* getMission(const std::string& name);
    static bool isMissionEnable(const std::string& name);
    /// Enables the chains whose parent chain is finished.
    static void missionEnable();

    /// How many levels of the chain are passed.
    static int getCurrentMissionLevel(const std::string& name);
    /// The passed normal levels, and the passed hard ones once the normal campaign is finished.
    static int getCurrentGlobalLevel();

    /// 0 for an unknown mode. Positions are not checked against their mode's range.
    static int getGlobalLevel(int mapIndex, int subLevel, const std::string& mode);
    /// The chain index of a level.
    static int getMissionLevel(int mapIndex, int subLevel, const std::string& mode);
    static ChainPosition levelToMissionLevel(int globalLevel);
    static MapPosition formateLevel(int globalLevel);
    /// The level's localised name, such as "Normal 3-2".
    static std::string formateLevelToStr(int globalLevel);

    /// True for 0 and below, so that a gate at level 0 is always open.
    static bool isPassedLevel(int globalLevel);
    static bool isPassedLevel(int mapIndex, int subLevel, const std::string& mode);
    /// True for a passed level and for the next one.
    static bool canLevelBattle(int mapIndex, int subLevel, const std::string& mode);

    /// A fresh record for a level that belongs to no chain.
    static LevelItem getLevelInfoByGlobal(int globalLevel);
    /// Records a won level, with the unlocks, awards and achievements that follow from it.
    static void setLevelInfoByGlobal(LevelItem record, int globalLevel);

    /// Replaces the running scene with the battle's loading scene. The expedition and endless modes pass their level
    /// as `mapIndex`.
    static void toBattle(int mapIndex, int subLevel, const std::string& mode, BattleKind kind = BattleKind::Level);

    /// The campaign tab that the world map opens on next; empty for the one last played.
    static const std::string& getMode();
    /// The mode of the battle last entered; empty once the world map has taken note of it.
    static const std::string& getPreBattleMode();
    static void setPreBattleMode(const std::string& mode);
    /// The global number of the level in play. A victory moves it on to the next level.
    static int getPreBattleLevel();
    static void setPreBattleLevel(int globalLevel);
};
