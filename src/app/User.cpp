/*
 * Loads the player's progress and starts the managers that work with it, in one fixed sequence run
 * by User::init(). The base data comes first, then the gifts of a first run, then the store, the
 * game modes and the heroes' starting levels and skills. Nothing is kept here: what is loaded or
 * granted lives in the singletons and in storage, so the order of the calls is what a change must
 * respect.
 */
#include "app/User.h"

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "app/StatisticAdapter.h"
#include "arena/PvpModeMgr.h"
#include "arena/PvpReportMgr.h"
#include "arena/PvpSkillMgr.h"
#include "economy/CrystalManager.h"
#include "economy/DailyBonusFactory.h"
#include "economy/FreeCodeMgr.h"
#include "economy/GrownthGiftController.h"
#include "economy/StoreManager.h"
#include "economy/SupplyTunables.h"
#include "equipment/TalentModel.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "modes/EndlessModeMgr.h"
#include "modes/TaskModeMgr.h"
#include "tasks/AchievementTunables.h"
#include "ui/MapMenuController.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/heroes/HeroFactory.h"
#include "ui/heroes/UIHeroController.h"
#include "worldboss/WorldBossModeMgr.h"

using namespace corvane;

namespace {

void loadProgress() {
    TalentModel::getInstance()->init();
    LevelTunables::load();
    AchievementTunables::load();
    CrystalManager::getInstance()->init();
    SupplyTunables::load();
    HandBookTunables::init();
    DailyBonusFactory::getInstance()->load();
    HeroFactory::getInstance()->load();
}

// Clears the balance before adding, so the configured amount does not go on top of an older one.
// The amount is returned for the report.
int grantStartingCrystals(CrystalType type, const char* tunable) {
    const int amount = GlobalConfig::getInstance()->getIntValue(tunable);
    CrystalManager::getInstance()->clearData(type);
    CrystalManager::getInstance()->addCoin(type, amount);
    return amount;
}

void welcome() {
    StoreManager::getInstance()->removedXmlFile();
    StatisticAdapter::blueC_get("countly_bc_get_first_login",
                                grantStartingCrystals(CrystalType::Blue, "blue_crystal_init_value"));
    StatisticAdapter::purpC_get("countly_pc_get_first_login",
                                grantStartingCrystals(CrystalType::Purple, "purple_crystal_init_value"));
    for (const char* prop : {PropKey::kReinforcement, PropKey::kFreeze, PropKey::kFireRain, PropKey::kLives}) {
        SupplyTunables::addOne(prop, 1);
    }
    // Uses the clock corrected by the last server sync, not the device's own.
    KslPrefs::setInstallTime(StatManager::getInstance()->getCurrentTimeStamp());
    KslPrefs::setFirstLogin();
}

void raiseHeroesToTheirStart() {
    // Levels are only raised: with a configured start of 3, a hero at 1 goes to 3 and one at 5
    // stays at 5.
    for (const std::string hero : {"Assassin", "Wizard", "BombMan"}) {
        const int level = GlobalConfig::getInstance()->getIntValue(hero + "_init_level");
        if (FileStorage::getHeroLevel(hero) < level) FileStorage::setHeroLevel(hero, level);
    }

    constexpr std::pair<const char*, const char*> kStartingSkills[] = {
        {"Warrior", "hammerWhirly"}, {"Assassin", "batter"},    {"Assassin", "shadow_attack"},
        {"Wizard", "razor_thorns"},  {"BombMan", "land_mines"},
    };
    auto* trees = HeroFactory::getInstance();
    for (const auto& [hero, skill] : kStartingSkills) {
        // A skill already learnt is passed over; without the check, each start of the game would
        // upgrade it once more.
        if (trees->getHeroSkillLevel(hero, skill) <= 0) trees->upgradeSkill(hero, skill);
    }
    KslPrefs::setHeroHasBuy("Warrior", true);
}

} // namespace

void User::init() {
    cvlog("---------------user init begin");
    loadProgress();
    // Has to follow loadProgress(), since it adds to the CrystalManager set up there, and to
    // precede StoreManager::init(), since it calls removedXmlFile() on the same store.
    if (KslPrefs::getFirstLogin()) welcome();
    if (BuildConfig::getInstance()->isNewPackEnable()) MapMenuController::startMysteriousOffer();

    StoreManager::getInstance()->init();
    GrownthGiftController::getInstance()->parseXml();
    UIHeroController::getInstance()->load();
    EndlessModeMgr::getInstance()->init();
    TaskModeMgr::getInstance()->init();
    // Stands outside welcome(), so a save from an earlier run is also brought up to the configured
    // levels.
    raiseHeroesToTheirStart();
    FreeCodeMgr::getInstance()->init();
    WorldBossModeMgr::getInstance()->init();
    PvpModeMgr::getInstance()->init();
    PvpReportMgr::getInstance()->init();
    PvpSkillMgr::getInstance()->init();
    cvlog("---------------user init end");
}
