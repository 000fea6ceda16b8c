/*
 * Builds a player's progress out of enciphered data files, a clock held in `now_` and managers
 * that load their state again on `restart`. The constructor puts the key, the clock, the seeds and
 * the missions in place before that first load, and sets the date last. The helpers then work on
 * the game's own singletons, so a change made through one is there for the next.
 */
#include "support/ProgressTest.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/UnitFactory.h"
#include "economy/CrystalManager.h"
#include "economy/PayAdapter.h"
#include "economy/PayCacheMgr.h"
#include "economy/SupplyTunables.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/TalentModel.h"
#include "framework/BuildSettings.h"
#include "framework/CVUserDefault.h"
#include "framework/QVPrefsManager.h"
#include "framework/Random.h"
#include "framework/ResourceUtil.h"
#include "pets/PetSystem.h"
#include "tasks/AchievementTunables.h"
#include "tasks/ActivityMgr.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/MessageCenter.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/heroes/HeroFactory.h"

using namespace corvane;
using namespace engine;

namespace {

void writeEnciphered(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    files::write(path, *ResourceEncryptUtil::encrypt(text));
}

} // namespace

ProgressTest::ProgressTest() {
    ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());
    // The engine is given microseconds, while `now_` counts seconds. The function reads `now_`
    // when it is called, so `wait` moves the device's clock at once.
    platform::setWallClock([this] { return now_ * 1'000'000; });
    srand48(1);
    qvsrand(1);

    writeData("mission.xml", R"(<resources>
        <mission name="normal" levelCount="45" enable="true" latestLevelKey="n">
            <parent><i name=""/></parent><bosslevel><i level="3" sublevel="3"/></bosslevel>
        </mission>
        <mission name="hard" levelCount="45" latestLevelKey="h"><parent><i name="normal" request="1"/></parent></mission>
        <mission name="task" levelCount="15" enable="true" latestLevelKey="t"/>
        <mission name="endless" levelCount="15" enable="true" latestLevelKey="e"/>
    </resources>)");
    UnitFactory::getInstance()->setMainHeroNames({"Warrior", "BombMan"});
    restart();
    setClock(2025, 6, 4);
}

ProgressTest::~ProgressTest() {
    // The base destructor deletes the folder after this one has run, so the preferences go while
    // it is still there. The clock's function holds this object and has to be taken back with it.
    QVPrefsManager::destroyInstance();
    platform::setWallClock({});
}

void ProgressTest::writeData(const std::string& name, const std::string& xml) const {
    writeEnciphered(files::fullPath("data/" + name), xml);
}

void ProgressTest::writeDownloaded(const std::string& name, const std::string& xml) const {
    writeEnciphered(files::getWritablePath() + name, xml);
}

void ProgressTest::runActivities(const std::string& activities) const {
    writeData("activity.xml", "<root>" + activities + "</root>");
    ActivityMgr::getInstance()->loadWithFile("data/activity.xml");
    for (const auto& activity : ActivityMgr::getInstance()->getActivities()) {
        if (!activity.getImageUrl().empty()) files::write(activity.getImageSavedFilePath(), "picture");
    }
}

void ProgressTest::setTunable(const std::string& key, const std::string& value) {
    GlobalConfig::getInstance()->setValue(key, value);
}

void ProgressTest::setClock(int year, int month, int day, int hour, int minute, int second) {
    // `tm` counts years from 1900 and months from 0, so the year 2025 becomes 125 and month 6
    // becomes 5. The -1 leaves it to `mktime` to find whether summer time holds on that day.
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    time.tm_isdst = -1;

    // A sync counts from the second after it.
    now_ = std::mktime(&time) - 1;
    // For 12:00:00 the server's time is set to 11:59:59, and the second that `wait` adds brings
    // the clock to noon.
    StatManager::getInstance()->updateServerTimeStamp(now());
    wait(1);
}

void ProgressTest::restart() const {
    // These managers go before anything is loaded, so that the loads below cannot pick up their
    // old state. Others, such as `CrystalManager`, stay and are loaded anew in place.
    QVPrefsManager::destroyInstance();
    PetSystem::destroyInstance();
    EquipmentSystem::destroyInstance();
    MessageCenter::destroyInstance();
    DailyTaskMgr::destroyInstance();
    PayAdapter::destroyInstance();
    PayCacheMgr::destroyInstance();

    CVUserDefault::init("");
    TalentModel::getInstance()->init();
    LevelTunables::load();
    AchievementTunables::load();
    CrystalManager::getInstance()->init();
    SupplyTunables::load();
    HeroFactory::getInstance()->load();
}

void ProgressTest::passLevels(int first, int last, int stars) {
    // Both ends count, and `first` above `last` does nothing. Three stars give {3, 0, 1}, two give
    // {2, 1, 1}.
    for (int level = first; level <= last; ++level) LevelTunables::setLevelInfoByGlobal({stars, 3 - stars, 1}, level);
}

void ProgressTest::enterBattle(int levelIndex) {
    LevelTunables::setPreBattleLevel(levelIndex);
    auto* scene = make<BattleScene>();
    scene->setLevelIndex(levelIndex);
    BattleMgr::getInstance()->setBattleScene(scene);
}

int ProgressTest::blue() { return CrystalManager::getInstance()->getCoin(CrystalType::Blue); }

int ProgressTest::purple() { return CrystalManager::getInstance()->getCoin(CrystalType::Purple); }

void ProgressTest::listenTo(std::initializer_list<const char*> names) {
    // The function keeps the pointer, not the text, so the names must last as long as the
    // subscriptions, as string literals do.
    for (const char* name : names) subscriptions_.push_back(subscribe(name, [this, name] { heard_.push_back(name); }));
}
