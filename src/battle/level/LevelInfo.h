#pragma once

#include <climits>
#include <map>
#include <optional>
#include <vector>

#include "battle/level/EnemyInfo.h"
#include "skills/BufferInfo.h"

/// A wave waits its delay, counts down on its flags, and then sends its enemies. Times are in milliseconds.
struct WaveInfo {
    void load(const xml::Element& element, float levelFactor);
    /// Puts the enemies in the order of their `waveDelay` and works their delays out from it.
    void orderByWaveDelay();

    int delay = 0;
    int tipDur = 0; ///< 0 is no countdown, and less waits for the player's call
    float waveFactor = 1;
    int retryCount = 0; ///< how often a generated wave was made again
    std::vector<EnemyInfo> enemies;
};

/// A hero that a level starts with. It stands on the road point, if it names one, and else at the position.
struct HeroInfo {
    void load(const xml::Element& element);

    std::string name;
    int roadIndex = -1;
    int pointIndex = -1;
    engine::Vec2 position;
    bool userSelectedHero = false; ///< a place for a hero of the player's choice
    bool isSurvivors = false;
    bool flipX = false;
    int level = 1;
    PVPFaction pvpFT = PVPFaction::None;
};

/// A tower that a level starts with.
struct TowerInfo {
    void load(const xml::Element& element);

    std::string name;
    int level = 1;
    int portalIndex = -1;
    bool skillEnabled = false;
    bool portalVisible = true;
    PropertyMap extProperty;
    PVPFaction pvpFT = PVPFaction::None;
};

struct TowerLimitInfo {
    void load(const xml::Element& element);

    int maxLevel = INT_MAX;
    bool skillEnabled = true;
};

/// Which spells a level allows, and whether it allows props.
struct SkillAndPropLimitInfo {
    void load(const xml::Element& element);

    bool fireRain = true;
    bool freeze = true;
    bool callSoldiers = true;
    bool prop = true;
};

/// What a level asks for in place of simply surviving.
struct LevelMission {
    enum class Kind { Killer = 0, WoodCollect = 1, ProtectSurvivors = 2, Defense = 3 };

    Kind kind = Kind::Killer;
    int count = 0;
    std::string target; ///< the kind of enemy to kill
};

/// What the waves of an endless or arena level are generated from.
struct GenerateWavesInfo {
    void load(const xml::Element& element);

    int initialWaveTotalHp = 0;
    int waveTotalHpDelta = 0;
    int initialHpPerEnemy = 0;
    float hpPerEnemyDelta = 0;
    int waveTotalHpDeltaPerFiveWave = 0;
    float initWaveFactor = 1;
    int seed = 0;
    float globalLevelFactor = 1;
    std::map<std::string, float> enemyWeights;
};

/// One level file, parsed.
struct LevelInfo {
    bool loadWithFile(const std::string& file);
    void load(const xml::Element& root);
    /// Null unless the level has a mission of that kind.
    LevelMission* missionOfKind(LevelMission::Kind kind) {
        return mission && mission->kind == kind ? &*mission : nullptr;
    }
    /// Null when the level does not limit that kind of tower.
    const TowerLimitInfo* getTowerLimitInfo(const std::string& tower) const;

    /// Generated waves as text and back. None are read unless they grew from the same origin seed.
    static std::string writeWaves(const std::vector<WaveInfo>& waves, int seed, int originSeed);
    static std::vector<WaveInfo> parseWaves(const xml::Element& element, int& seed, int originSeed);

    std::string name;
    std::string map;
    std::string bgm;
    int initialWood = 0;
    int totalLife = 0;
    int towerLocationIndex = 0;
    /// The map's set of build sites with that index, filled in when the battle loads.
    std::vector<engine::Vec2> towerLocations;
    float levelFactor = 1;
    std::vector<WaveInfo> waves;
    std::vector<HeroInfo> heroes;
    std::vector<TowerInfo> towers;
    std::vector<BufferInfo> buffers;
    std::map<std::string, TowerLimitInfo> towerLimits;
    SkillAndPropLimitInfo skillAndPropLimit;
    std::optional<LevelMission> mission;
    std::optional<GenerateWavesInfo> generateWavesInfo;
};
