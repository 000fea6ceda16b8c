/*
 * Keeps the mission chains, translates between the ways to number a level, and starts battles. A
 * level has a map and sublevel, an index in its mode's chain, and a global number across modes;
 * kModes ties them together. load must run first, as it fills the chains. toBattle remembers what
 * is being played, and setLevelInfoByGlobal stores the result, which may unlock further chains.
 */
#include "ui/campaign/LevelTunables.h"

#include <algorithm>
#include <map>

#include "arena/PvpModeMgr.h"
#include "battle/BattleLoadingScene.h"
#include "battle/LevelAdapter.h"
#include "engine/Engine.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/QVValue.h"
#include "framework/StringTunables.h"
#include "framework/Xml.h"
#include "modes/EndlessModeMgr.h"
#include "tasks/AchievementName.h"
#include "tasks/AchievementTunables.h"
#include "tasks/ActivityItem.h"
#include "tasks/ActivityMgr.h"
#include "tasks/MessageCenter.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/campaign/Mission.h"
#include "ui/heroes/UIHeroController.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr int kCampaignLength = LevelAdapter::kLastNormalLevel;

/// The stretch of global numbers that belongs to a mode.
struct ModeRange {
    const char* mode;
    int first;
    int count;
    /// The text key of the mode's name; null for a mode without a chain.
    const char* titleKey = nullptr;

    // A campaign is known by its length alone, so another mode with the same count would be
    // treated as maps with sublevels.
    bool isCampaign() const { return count == kCampaignLength; }
    bool contains(int globalLevel) const { return globalLevel >= first && globalLevel < first + count; }
};

// The normal mode must stay first, because rangeOf falls back to the first entry.
constexpr ModeRange kModes[] = {
    {GameMode::kNormal, 1, kCampaignLength, "game_normal"},
    {GameMode::kHard, LevelAdapter::kLastNormalLevel + 1, kCampaignLength, "game_hard"},
    {GameMode::kTask, LevelAdapter::kLastHardLevel + 1, 15, "game_mission"},
    {GameMode::kEndless, LevelAdapter::kLastExpeditionLevel + 1, 15, "game_endless"},
    {GameMode::kWorldBoss, LevelAdapter::kWDBossLevel, 1},
    {GameMode::kPvp, LevelAdapter::kPVPLevel, 1},
    {GameMode::kPvpEdit, LevelAdapter::kPVPEditLevel, 1},
};

// A map keeps its entries in place, so pointers from getMission hold until load clears it.
std::map<std::string, Mission> missions;
// Set when the last normal map is first won, and emptied again only by load.
std::string changeToMode;
std::string preBattleMode;

QVValue<int>& preBattleLevel() {
    // Built at the first call, so it does not depend on the order in which globals of different
    // files are set up.
    static QVValue<int> level{0};
    return level;
}

const ModeRange* findRange(const std::string& mode) {
    const auto* range = std::ranges::find(kModes, mode, &ModeRange::mode);
    return range == std::end(kModes) ? nullptr : range;
}

/// A number that belongs to no mode counts as a normal level.
const ModeRange& rangeOf(int globalLevel) {
    const auto* range = std::ranges::find_if(kModes, [&](const ModeRange& each) { return each.contains(globalLevel); });
    return range == std::end(kModes) ? kModes[0] : *range;
}

void finishSelectionTutorial(int globalLevel) {
    using namespace TutorialKey;
    if (globalLevel == 1) {
        for (const char* key : {kSelectBattleMode, kSelectFirstLevel, kSelectSublevel}) {
            TutorialAdapter::finishTutorial(key);
        }
    } else if (globalLevel == 2) {
        for (const char* key : {kSelectSecondLevel, kSelectSecondSublevel}) TutorialAdapter::finishTutorial(key);
    }
}

// To be called only for a level beyond the player's progress, and before the new record is stored.
// With three levels to a map, the numbers met here are 10, 12, 15 and 45; a hard level matches
// none of them.
void celebrateFirstWin(int globalLevel) {
    const auto is = [=](int mapIndex, int subLevel) {
        return globalLevel == LevelTunables::getGlobalLevel(mapIndex, subLevel, GameMode::kNormal);
    };
    if (is(4, 1)) KslPrefs::setAssassHasNew(true);
    if (is(4, 3)) AchievementTunables::updateAndSave(AchievementName::FourthMapCleared);
    if (is(5, 3)) KslPrefs::setWizardHasNew(true);
    if (is(15, 3)) changeToMode = GameMode::kHard;
}

void sendLevelAward(int globalLevel) {
    const ActivityItem* activity = ActivityMgr::getInstance()->getActivity(ActivityName::kLevelAward);
    // With a target of 10, level 9 earns nothing, while level 10 or any later normal level does,
    // even when replayed, as long as the activity is valid.
    if (!activity || static_cast<float>(globalLevel) < activity->getFloatValue("targetLevelIndex")) return;
    if (!activity->getValid()) return;

    MessageCenter::getInstance()->addAward(activity->getAwardItem());
    MessageCenter::getInstance()->flush();
    // Ends the activity so that the award is given once, after the message holding it has been
    // flushed.
    ActivityMgr::getInstance()->invalidActivity(ActivityName::kLevelAward);
}

void updateStarAchievement(AchievementName achievement, const char* mode) {
    if (const Mission* mission = LevelTunables::getMission(mode)) {
        // The total is set afresh and not added to, so repeated calls do no harm. Five levels with
        // full stars give 15.
        AchievementTunables::setValue(achievement, 3 * mission->treeStarLevelCount());
    }
}

/// A board holds a hero's name or a word for its state, and no state is ever an owned hero.
std::vector<std::string> heroesOnEndlessBoards(int level) {
    std::vector<std::string> heroes;
    for (const int board : {1, 2, 3}) {
        const std::string content = EndlessModeMgr::getInstance()->getHeroBoardStatus(level, board);
        if (KslPrefs::getHeroHasBuy(content)) heroes.push_back(content);
    }
    return heroes;
}

std::vector<std::string> heroesFor(const std::string& mode, int level) {
    if (mode == GameMode::kEndless) return heroesOnEndlessBoards(level);
    if (mode == GameMode::kWorldBoss) return WorldBossModeMgr::getInstance()->getBattledHero();
    if (mode == GameMode::kPvp || mode == GameMode::kPvpEdit) return PvpModeMgr::getInstance()->getBattledHero();

    auto heroes = UIHeroController::getInstance()->getBattleHeros();
    // Four chosen heroes become two in normal mode and three elsewhere. The minimum keeps resize
    // from filling a shorter list with empty names.
    heroes.resize(std::min<std::size_t>(heroes.size(), mode == GameMode::kNormal ? 2 : 3));
    return heroes;
}

std::string worldBossLevelFile() {
    // The war id is -1 until the server has named one.
    const int war = std::max(0, WDBossMgr::getInstance()->getMatchInfo().war_id);
    // Three files take turns: wars 0, 1 and 2 use files 1, 2 and 3, and war 3 starts again with
    // file 1.
    std::string file = format("data/levels_wdboss/level1_%d.xml", war % 3 + 1);
    cvlog("Enter WDBoss, levelFile = %s", file);
    return file;
}

Scene* createLoadingScene(const std::string& file, int levelIndex, const std::vector<std::string>& heroes) {
    auto* scene = BattleLoadingScene::createWithFile(file);
    scene->setLevelIndex(levelIndex);
    scene->setUserSelectedHeroNames(heroes);
    return scene;
}

// The first play has its own level number and no chosen heroes, so both arguments are ignored for
// it. Ordinary levels leave the switch and get their scene from LevelAdapter.
Scene* createLoadingScene(BattleKind kind, int globalLevel, const std::vector<std::string>& heroes) {
    switch (kind) {
        case BattleKind::FirstPlay:
            return createLoadingScene("data/levels_first_play/level1.xml", LevelAdapter::kFirstPlayLevel, {});
        case BattleKind::WorldBoss: return createLoadingScene(worldBossLevelFile(), globalLevel, heroes);
        case BattleKind::Arena:
        case BattleKind::DefenceEditing: return createLoadingScene("data/levels_arena/level1.xml", globalLevel, heroes);
        case BattleKind::Level: break;
    }
    return LevelAdapter::createBattleScene(globalLevel, heroes);
}

} // namespace

void LevelTunables::load() {
    preBattleLevel() = 0;
    preBattleMode.clear();
    changeToMode.clear();
    missions.clear();

    const xml::Element root = xml::load("data/mission.xml");
    for (const auto& element : root.children("mission")) {
        // Of several missions with the same name the first is kept.
        const auto [entry, isNew] = missions.try_emplace(element.getString("name"));
        if (isNew) entry->second.load(element);
    }
    // Has to wait until all chains are loaded, since a parent may come later in the file than its
    // child.
    missionEnable();
}

Mission* LevelTunables::getMission(const std::string& name) {
    if (const auto found = missions.find(name); found != missions.end()) return &found->second;
    cvlog("map not find key:%s", name);
    return nullptr;
}

bool LevelTunables::isMissionEnable(const std::string& name) {
    const Mission* mission = getMission(name);
    return mission && mission->getisEnable();
}

// Enables a chain once its parent is finished. A chain that is enabled already is passed over and
// so never disabled here, and one with a request of 0 or less is left as it is.
void LevelTunables::missionEnable() {
    for (auto& [name, mission] : missions) {
        if (mission.getisEnable() || mission.getRequest() <= 0) continue;
        if (const auto parent = missions.find(mission.getParent()); parent != missions.end()) {
            mission.setisEnable(parent->second.getIsFinished());
        } else {
            cvlog("map not found key: %s", mission.getParent());
        }
    }
}

int LevelTunables::getCurrentMissionLevel(const std::string& name) {
    const Mission* mission = getMission(name);
    // unlockSubLevel is the next level to play, so 8 means that 7 are passed. A missing chain
    // counts as no progress.
    return mission ? mission->unlockSubLevel() - 1 : 0;
}

int LevelTunables::getCurrentGlobalLevel() {
    const Mission* normal = getMission(GameMode::kNormal);
    if (!normal) return 0;
    // Hard levels count only once the normal chain is finished, as their global numbers follow the
    // normal ones.
    return normal->unlockSubLevel() - 1 + (normal->getIsFinished() ? getCurrentMissionLevel(GameMode::kHard) : 0);
}

int LevelTunables::getGlobalLevel(int mapIndex, int subLevel, const std::string& mode) {
    const ModeRange* range = findRange(mode);
    // If the normal levels ended at 45, hard 2-1 would be 45 + 4 = 49. An unknown mode gives 0,
    // which toBattle refuses.
    return range ? range->first - 1 + getMissionLevel(mapIndex, subLevel, mode) : 0;
}

int LevelTunables::getMissionLevel(int mapIndex, int subLevel, const std::string& mode) {
    const ModeRange* range = findRange(mode);
    if (!range) return 0;
    // With three levels to a map, 4-2 is 9 + 2 = 11. The other modes ignore subLevel: a single
    // battle is 1, and otherwise the map is the level.
    if (range->isCampaign()) return Mission::kLevelsPerMap * (mapIndex - 1) + subLevel;
    return range->count == 1 ? 1 : mapIndex;
}

LevelTunables::ChainPosition LevelTunables::levelToMissionLevel(int globalLevel) {
    const ModeRange& range = rangeOf(globalLevel);
    // The reverse of getGlobalLevel. A number outside all ranges is returned unchanged as an index
    // in the normal chain.
    return {range.mode, globalLevel - range.first + 1};
}

LevelTunables::MapPosition LevelTunables::formateLevel(int globalLevel) {
    const ModeRange& range = rangeOf(globalLevel);
    // The second test is needed because rangeOf answers with the normal range for a number that
    // belongs to none.
    if (!range.isCampaign() || !range.contains(globalLevel)) return {};
    const int offset = globalLevel - range.first;
    // Normal level 11 has offset 10, which gives map 10 / 3 + 1 = 4 and sublevel 10 % 3 + 1 = 2.
    return {offset / Mission::kLevelsPerMap + 1, offset % Mission::kLevelsPerMap + 1};
}

std::string LevelTunables::formateLevelToStr(int globalLevel) {
    // The limit affects only the choice of the range; the number in the text comes from the level
    // as it was given.
    const ModeRange& range = rangeOf(std::min(globalLevel, LevelAdapter::kLastEndlessLevel));
    const bool chinese = StringTunables::isLocaleChina() || StringTunables::isLocaleChinaComplex();
    const std::string title = StringTunables::getString(range.titleKey) + (chinese ? "" : " ");
    if (!range.isCampaign()) return title + std::to_string(globalLevel - range.first + 1);

    const auto [mapIndex, subLevel] = formateLevel(globalLevel);
    return title + std::to_string(mapIndex) + "-" + std::to_string(subLevel);
}

bool LevelTunables::isPassedLevel(int globalLevel) {
    if (globalLevel > LevelAdapter::kLastEndlessLevel) return false;
    const auto [mode, index] = levelToMissionLevel(globalLevel);
    // With 7 levels passed, index 7 is passed and index 8 is not.
    return getCurrentMissionLevel(mode) >= index;
}

bool LevelTunables::isPassedLevel(int mapIndex, int subLevel, const std::string& mode) {
    return getCurrentMissionLevel(mode) >= getMissionLevel(mapIndex, subLevel, mode);
}

bool LevelTunables::canLevelBattle(int mapIndex, int subLevel, const std::string& mode) {
    // One more than the passed levels is open: after 7, index 8 can be played and index 9 cannot.
    // A mode without a chain has no progress, which still admits its single battle at index 1.
    return getCurrentMissionLevel(mode) + 1 >= getMissionLevel(mapIndex, subLevel, mode);
}

LevelItem LevelTunables::getLevelInfoByGlobal(int globalLevel) {
    const auto [mode, index] = levelToMissionLevel(globalLevel);
    const auto mission = missions.find(mode);
    // The caller gets a copy, so a change has to go back through setLevelInfoByGlobal. Without a
    // chain it is a fresh record with no stars.
    return mission == missions.end() ? LevelItem{} : mission->second.getLevelInfo(index);
}

void LevelTunables::setLevelInfoByGlobal(LevelItem record, int globalLevel) {
    const auto [mode, index] = levelToMissionLevel(globalLevel);
    const auto found = missions.find(mode);
    // Without a chain nothing else happens either: no tutorial is finished and no award is sent.
    if (found == missions.end()) {
        cvlog("_missionMap not found key");
        return;
    }
    Mission& mission = found->second;
    cvlog("%d", mission.unlockLevel());

    finishSelectionTutorial(globalLevel);
    // Must come before the record is stored, since storing it can raise the progress and the win
    // would no longer look like a first one.
    if (globalLevel > getCurrentGlobalLevel()) celebrateFirstWin(globalLevel);
    if (mode == GameMode::kNormal) sendLevelAward(globalLevel);

    mission.setLevelInfo(record, index);
    mission.save();
    mission.flush();
    // The new record may have finished a chain on which another one waits.
    missionEnable();

    // Counted after the record is in place, so that its stars are included.
    updateStarAchievement(AchievementName::NormalStars, GameMode::kNormal);
    updateStarAchievement(AchievementName::HardStars, GameMode::kHard);
}

// Does not ask whether the level is unlocked. ToBattleDialog checks that first, and LevelLayer
// makes buttons only for playable levels.
void LevelTunables::toBattle(int mapIndex, int subLevel, const std::string& mode, BattleKind kind) {
    const int globalLevel = getGlobalLevel(mapIndex, subLevel, mode);
    if (globalLevel <= 0) return;

    preBattleMode = mode;
    preBattleLevel() = globalLevel;
    // For the endless mode mapIndex is the level whose boards name the heroes.
    Director::getInstance()->replaceScene(createLoadingScene(kind, globalLevel, heroesFor(mode, mapIndex)));
}

const std::string& LevelTunables::getMode() { return changeToMode; }

const std::string& LevelTunables::getPreBattleMode() { return preBattleMode; }

// toBattle sets the mode and the level together, while this setter and setPreBattleLevel change
// one each.
void LevelTunables::setPreBattleMode(const std::string& mode) { preBattleMode = mode; }

int LevelTunables::getPreBattleLevel() { return preBattleLevel(); }

void LevelTunables::setPreBattleLevel(int globalLevel) { preBattleLevel() = globalLevel; }
