/*
 * Carries one battle from loading to teardown. loadWithFile() fills the level and the map, and
 * loadPrototypes() reads the unit tables. The battle scene then registers itself and calls init()
 * and initControllers(), after which the game's clock drives update(). The controllers hold the
 * units and are stepped in a fixed order, with settle() at the end. The level index comes from the
 * scene and is -1 before that, which is why loadPrototypes() is handed its own.
 */
#include "battle/BattleMgr.h"

#include <algorithm>

#include "app/StatisticAdapter.h"
#include "app/bridges/Breadcrumb.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleResources.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/WaveController.h"
#include "battle/level/EndlessWaveCache.h"
#include "battle/map/MapController.h"
#include "battle/map/MapInfo.h"
#include "battle/map/MapLayer.h"
#include "economy/EconomyAdapter.h"
#include "engine/platform/Platform.h"
#include "equipment/EquipmentSystem.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/ResourceUtil.h"
#include "framework/TimeProfile.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "pets/Pet.h"
#include "pets/PetController.h"
#include "pets/PetSystem.h"
#include "skills/Buffer.h"
#include "skills/BufferController.h"
#include "tasks/AchievementAdapter.h"
#include "tasks/DailyTaskMgr.h"
#include "ui/UIAdapter.h"
#include "ui/campaign/LevelTunables.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyProto.h"
#include "units/heroes/HeroController.h"
#include "units/projectiles/Bullet.h"
#include "units/projectiles/BulletController.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"
#include "worldboss/WDBossMgr.h"

using corvane::cvlog;
using corvane::TimeProfile;

namespace {

// The timer is found by name and does not belong to one manager, so init() resets it for each
// battle.
constexpr char kPlayTimer[] = "battle_systemTimeElapsed";

/// The level's entry that a picked hero takes: its own, a place left for the player's choice, or an unpicked hero's.
std::vector<HeroInfo>::iterator findPlaceFor(const std::string& name, const std::vector<std::string>& picks,
                                             std::vector<HeroInfo>& entries) {
    auto place = std::ranges::find(entries, name, &HeroInfo::name);
    if (place == entries.end()) place = std::ranges::find(entries, true, &HeroInfo::userSelectedHero);
    if (place != entries.end()) return place;
    // An entry whose own hero is also picked is passed over, so that it stays free for that hero's
    // turn. The end iterator means that no entry fits.
    return std::ranges::find_if(entries, [&](const HeroInfo& entry) {
        return HeroController::isMainHero(entry.name) && std::ranges::count(picks, entry.name) == 0;
    });
}

} // namespace

// The pointer is set only once the constructor has returned. The controllers' constructors must
// therefore not call getInstance(), which would start building another manager.
BattleMgr* BattleMgr::createInstance() { return s_instance = std::make_unique<BattleMgr>().release(); }

void BattleMgr::destroyInstance() {
    if (!s_instance) return;
    // Needs the map and the level index, so it runs while the manager is whole. The game goes
    // next, because its callbacks hold this manager's address.
    s_instance->releaseResource();
    corvane::Game::destroyInstance();
    // The pointer is cleared only afterwards, so a destructor that calls getInstance() gets this
    // manager and does not create a new one.
    std::unique_ptr<BattleMgr>(s_instance).reset();
    s_instance = nullptr;
}

BattleMgr::BattleMgr()
    : levelInfo_(std::make_unique<LevelInfo>()),
      enemies_(std::make_unique<EnemyController>()),
      heroes_(std::make_unique<HeroController>()),
      towers_(std::make_unique<TowerController>()),
      bullets_(std::make_unique<BulletController>()),
      buffers_(std::make_unique<BufferController>()),
      waves_(std::make_unique<WaveController>()),
      menu_(std::make_unique<MenuController>()),
      map_(std::make_unique<MapController>()),
      pets_(std::make_unique<PetController>()) {}

// Defined here because the header only declares the controllers' classes, and unique_ptr needs the
// full types to delete them.
BattleMgr::~BattleMgr() = default;

bool BattleMgr::loadWithFile(const std::string& file) {
    cvlog("BattleMgr::loadBattleWithFile: %s begin...", file);
    battleFileName_ = file;
    // No battle is fought on a table that was found damaged, whether it is this level's or one of the units'.
    const bool loaded = loadLevelAndMap(file);
    // The damage check stands first so that it is made even when loading failed; the other way
    // round, a failure would skip it.
    if (!ResourceUtil::tellOfDamage() && loaded) {
        cvlog("BattleMgr::loadBattleWithFile %s, success", file);
        return true;
    }
    UIAdapter::backToUIMap(LevelTunables::getPreBattleMode());
    return false;
}

// Reads into a local level and moves it into place at the end, so a failure at any step leaves an
// empty level behind. The LevelInfo object itself stays the same, and pointers to it keep their
// target.
bool BattleMgr::loadLevelAndMap(const std::string& file) {
    *levelInfo_ = {};
    mapInfo_.reset();
    LevelInfo level;
    if (file.empty() || !level.loadWithFile(file)) return false;
    mapInfo_ = UnitFactory::getInstance()->getMapInfo(level.map);
    if (!mapInfo_) return false;
    const auto& siteSets = mapInfo_->getTowerLocations();
    // With two sets of sites, index 1 picks the second, while 2 or -1 leaves the sites as loading
    // the level left them.
    if (level.towerLocationIndex >= 0 && level.towerLocationIndex < std::ssize(siteSets)) {
        level.towerLocations = siteSets[level.towerLocationIndex];
    }
    *levelInfo_ = std::move(level);
    return true;
}

// Goes as far as the level needs: any battle gets the towers and heroes, an arena level also the
// player's defence, and a fight against an opponent the arena tables as well. The force values
// come last, when the defence and the tables have been read.
void BattleMgr::loadPrototypes(int levelIndex) {
    auto* factory = UnitFactory::getInstance();
    factory->loadTowerProtoWithFile("data/towers.xml");
    factory->loadHeroProtoWithFile("data/heroes.xml");
    if (!LevelAdapter::isArena(levelIndex)) return;
    auto* arena = ArenaMgr::getInstance();
    arena->loadMyDefense();
    if (!LevelAdapter::isPVP(levelIndex)) return;
    factory->loadArenaTowerProtoWithFile("data/towers.xml");
    factory->loadArenaHeroProtoWithFile("data/heroes.xml");
    arena->calculateMyForceValue();
    arena->calculateEnemyForceValue();
}

void BattleMgr::init() {
    // Each battle draws from generators of its own, seeded afresh, so that nothing that came before it and nothing
    // around it (a reply, a save, a menu) changes its course.
    seedBattleRandom(engine::platform::randomSeed());
    game_ = corvane::Game::getInstance();
    game_->setGameSpeed(1);
    game_->setOnGameUpdate([this](float dt) { update(dt); });
    game_->setOnGamePause([this] { onPause(); });
    game_->setOnGameResume([this] { onResume(); });
    // Has to come before initControllers(), so that the units made there are numbered from the
    // start again.
    Unit::resetIds();
    TimeProfile::reset(kPlayTimer);
    // The width is static and would carry over from the battle before, so both cases set it. It
    // depends on the level index, so the scene must have been set.
    MapInfo::MAPX = LevelAdapter::isArena(levelIndex_) ? MapInfo::kArenaColumns : MapInfo::kColumns;
}

void BattleMgr::setBattleScene(BattleScene* scene) {
    scene_ = scene;
    // Clearing the scene keeps the index, which releaseResource() still needs.
    if (scene) levelIndex_ = scene->getLevelIndex();
}

void BattleMgr::onPause() {
    // The seconds played so far are banked before the timer restarts, or they would be lost.
    systemTimeElapsed_ = getSystemTimeElapsed();
    TimeProfile::reset(kPlayTimer);
    scene_->getMenuLayer()->onGamePaused();
}

void BattleMgr::onResume() {
    // Restarting the timer leaves the pause out: after 40 seconds of play and a pause of 15, the
    // count goes on from 40.
    TimeProfile::reset(kPlayTimer);
    scene_->getMenuLayer()->onGameResume();
}

int BattleMgr::getSystemTimeElapsed() const {
    return systemTimeElapsed_ + static_cast<int>(TimeProfile::deltaInMS(kPlayTimer) / 1000);
}

void BattleMgr::initControllers() {
    // The waves and the heroes are settled first, and the level and map are handed over before the
    // controllers that use them are initialised. Those pointers are borrowed; this class keeps
    // ownership.
    generateWave();
    choosePresetHeroes();
    waves_->setLevelInfo(levelInfo_.get());
    map_->setLevelInfo(levelInfo_.get());
    map_->setMapInfo(mapInfo_.get());

    waves_->init();
    map_->init();
    pets_->init();
    heroes_->init();
    towers_->init();
    EconomyAdapter::manaUseTimes = 0;
    menu_->init();
    startLevelBuffers();
    PetSystem::getInstance()->initEggDropsIndex();
    EquipmentSystem::getInstance()->checkIfActivityInTime();
}

void BattleMgr::choosePresetHeroes() {
    const auto& picks = scene_->getUserSelectedHeroNames();
    // A copy, since entries are used up below while the level's own list must stay whole.
    std::vector<HeroInfo> entries = levelInfo_->heroes;
    presetHeroes_.clear();
    for (const std::string& name : picks) {
        const auto place = findPlaceFor(name, picks, entries);
        if (place == entries.end()) {
            cvlog("BattleMgr::initControllers() No room for useSelectedHero %s", name);
            continue;
        }
        // The pick takes over the entry's other values and changes only the name. If A and B are
        // picked and the level lists B and a free place, A gets the free place and B its own
        // entry, in that order.
        presetHeroes_.emplace_back(*place).name = name;
        entries.erase(place);
    }
    // Entries that no pick has taken follow with their own heroes.
    presetHeroes_.insert(presetHeroes_.end(), entries.begin(), entries.end());

    if (!LevelAdapter::isArena(levelIndex_)) return;
    const auto& posted = ArenaMgr::getInstance()->getMyDefense().heroes;
    for (HeroInfo& hero : presetHeroes_) {
        const auto post = std::ranges::find(posted, hero.name, &ArenaHeroes::name);
        // A coordinate of -1 marks a hero without a post, who keeps the position of the level's
        // entry.
        if (post != posted.end() && post->posX != -1 && post->posY != -1)
            hero.position = engine::Vec2(post->posX, post->posY);
    }
}

void BattleMgr::startLevelBuffers() {
    for (const BufferInfo& info : levelInfo_->buffers) {
        // An entry without a name, or one for which no buffer can be made, is skipped.
        if (Buffer* buffer = info.name.empty() ? nullptr : UnitFactory::getInstance()->createBuffer(info))
            buffer->placeOnMap();
    }
}

// The dead enemies and heroes are cleared away before anything moves, and settle() comes last so
// that it judges the field as this frame leaves it.
void BattleMgr::update(float dt) {
    battleTimeElapsed_ += dt;
    enemies_->disposeDead();
    heroes_->disposeDead();
    buffers_->update(dt);
    enemies_->update(dt);
    heroes_->update(dt);
    pets_->update(dt);
    towers_->update(dt);
    bullets_->update(dt);
    waves_->update(dt);
    menu_->update(dt, false);
    settle();
}

void BattleMgr::battleStarted() {
    // The flag is swapped and tested at once, so a second call does nothing and the start is
    // reported once.
    if (std::exchange(started_, true)) return;
    cvlog("BattleMgr::battleStarted");
    // Both clocks start again here, so the time before the first wave does not count.
    battleTimeElapsed_ = systemTimeElapsed_ = 0;
    TimeProfile::reset(kPlayTimer);
    for (const Hero* hero : heroes_->getHeros()) AchievementAdapter::heroShow(hero);
    StatisticAdapter::levelStart(levelIndex_);
    if (LevelAdapter::isWDBoss(levelIndex_)) {
        scene_->getMapLayer()->shake(1.7f, 0.02f, 3, 2);
        WDBossMgr::getInstance()->matchBegin();
        DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kWorldBoss, levelIndex_);
    } else if (LevelAdapter::isPVP(levelIndex_)) {
        DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kPvp, levelIndex_);
    }
}

void BattleMgr::generateWave() {
    if (!LevelAdapter::isEndless(levelIndex_) && !LevelAdapter::isPVP(levelIndex_)) return;
    const int count = static_cast<int>(levelInfo_->waves.size());
    // With 20 waves the last index is 19: at 18 the call returns, at 19 it appends more. A level
    // without the data for generating waves stays as it is.
    if (count - 1 > waves_->getWaveIndex() || !levelInfo_->generateWavesInfo) return;
    cvlog("BattleMgr::generateWave startIndex=%d, waveCount=20", count + 1);
    Breadcrumb::leaveBreadcrumb("BattleMgr::generateWave, level =%s, startIndex=%d, waveCount=20",
                                LevelAdapter::getLevelName(levelIndex_), count + 1);
    appendGeneratedWaves(*levelInfo_, *mapInfo_, levelIndex_);
}

void BattleMgr::updateExtCrystal() {
    // Zeroed first, so that world-boss and arena battles leave with no bonus to share.
    totalEnemyWood_ = totalExtCrystal_ = 0;
    if (LevelAdapter::isWDBoss(levelIndex_) || LevelAdapter::isPVP(levelIndex_)) return;
    int wood = 0;
    for (const WaveInfo& wave : levelInfo_->waves) {
        for (const EnemyInfo& enemy : wave.enemies) {
            // Each appearance counts: two enemies worth 3 and one worth 5 make 11. A name without
            // a prototype adds nothing, and waves appended later count only when this is called
            // again.
            if (const EnemyProto* proto = UnitFactory::getInstance()->getEnemyProto(enemy.name)) wood += proto->wood;
        }
    }
    const float maxBonus = EconomyAdapter::getTotalMaxBonus();
    totalEnemyWood_ = static_cast<float>(wood);
    // The rate is a fraction of the greatest bonus: 0.1 of 200 gives 20 crystals.
    totalExtCrystal_ = maxBonus * extCrystal_;
    cvlog("BattleMgr::updateExtCrystal setExtCrystal %.0f%%", extCrystal_ * 100);
    cvlog("BattleMgr::updateExtCrystal setTotalExtCrystal %.0f, maxCrystal %f", totalExtCrystal_, maxBonus);
    cvlog("BattleMgr::updateExtCrystal setTotalEnemyWood %d", wood);
}

void BattleMgr::releaseResource() {
    // After a failed load there is no map, and nothing is released.
    if (releasesResource_ && mapInfo_) BattleResources::release(levelIndex_, mapInfo_.get());
}

// The id alone tells the kind: towers lie below kFirstHeroId, heroes and pets from there up to
// kFirstEnemyId, and enemies from that on. The ranges must not overlap, or a lookup would search
// the wrong list.
Unit* BattleMgr::getUnitByUId(int id) const {
    if (id < kFirstHeroId) return getTowerByUId(id);
    return getRoleByUId(id);
}

Role* BattleMgr::getRoleByUId(int id) const {
    if (id >= kFirstEnemyId) return getEnemyByUId(id);
    if (id < kFirstHeroId) return nullptr;
    Hero* hero = getHeroByUId(id);
    // Heroes and pets share one range, so an id that no hero has is tried among the pets.
    return hero ? hero : pets_->getPetById(id);
}

Enemy* BattleMgr::getEnemyByUId(int id) const { return enemies_->getEnemies().find(id); }

Hero* BattleMgr::getHeroByUId(int id) const { return heroes_->getHeros().find(id); }

Tower* BattleMgr::getTowerByUId(int id) const { return towers_->getTowers().find(id); }
