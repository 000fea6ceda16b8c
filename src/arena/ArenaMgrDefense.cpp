// How the player's defence gets from the editor and the menus into the store, and back.

#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "equipment/EquipmentSystem.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "pets/PetController.h"
#include "pets/PetSystem.h"
#include "skills/tower/Miner.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/CannonTower.h"
#include "units/towers/TowerController.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kTowersKey[] = "defense_tower";
constexpr char kTalentKey[] = "defense_talent";
constexpr char kHeroesKey[] = "defense_heroes";
constexpr char kDocumentKey[] = "defense_all";

void store(const char* key, const char* logFormat, const std::string& text) {
    cvlog(logFormat, text);
    CVUserDefault::setStringForKey(key, text);
}

std::optional<Vec2> gatheringPoint(const Tower& tower) {
    const auto* barracks = dynamic_cast<const BarracksTower*>(&tower);
    if (barracks && !barracks->getAssamblePositions().empty()) return barracks->getAssamblePositions().front();
    const auto* miner = tower.getEnabledSkill<Miner>(Miner::kName);
    if (miner && dynamic_cast<const Artillery*>(&tower)) return miner->getMinBuryPos();
    return std::nullopt;
}

ArenaTower describeTower(const Tower& tower, int site) {
    ArenaTower saved{.portal = site, .name = tower.getName(), .level = tower.getLevel()};
    if (const auto point = gatheringPoint(tower)) {
        saved.assPosX = static_cast<int>(point->x);
        saved.assPosY = static_cast<int>(point->y);
    }
    for (const auto& [name, skill] : tower.getSkills()) {
        if (!skill->getHidden() && skill->getEnabled() && skill->getLevel() > 0) saved.skills[name] = skill->getLevel();
    }
    return saved;
}

ArenaHeroes describeHero(const std::string& name, int level, Vec2 position, const PetInfo* pet) {
    ArenaHeroes saved{
        .name = name, .level = level, .posX = static_cast<int>(position.x), .posY = static_cast<int>(position.y)};
    for (const char* piece : EquipmentPiece::kAll) {
        saved.equip[piece] = EquipmentSystem::getInstance()->getEquipmentLevel(name, piece);
    }
    if (pet) {
        saved.petName = pet->name;
        saved.petUId = pet->uId;
        saved.petLevel = pet->level;
        saved.petSubLevel = pet->subLevel;
    }
    return saved;
}

} // namespace

void ArenaMgr::saveDefenseTowers() {
    std::vector<ArenaTower> towers;
    for (int site = 0; site < ArenaDefense::kSiteCount; ++site) {
        if (const Tower* tower = battle::towers().getTowerAtPortalIndex(site))
            towers.push_back(describeTower(*tower, site));
    }
    store(kTowersKey, "ArenaMgr::saveDefenseTower --> \n%s", ArenaDefense::writeTowers(towers));
}

void ArenaMgr::saveHeroes() {
    const auto& petsOnField = BattleMgr::getInstance()->getPetController()->getPets();
    std::vector<ArenaHeroes> heroes;
    for (const Hero* hero : battle::heroes().getHeros()) {
        if (hero->getpvpFT() == PVPFaction::Red || !HeroController::isMainHero(hero->getName())) continue;
        const PetInfo* pet = PetSystem::getInstance()->getBindPetInfoForHero(hero->getName());
        if (pet && !petsOnField.contains(pet->uId)) pet = nullptr;
        heroes.push_back(describeHero(hero->getName(), hero->getLevel(), hero->getPosition(), pet));
    }
    store(kHeroesKey, "ArenaMgr::saveHeroes --> \n%s", ArenaDefense::writeHeroes(heroes));
}

void ArenaMgr::saveTalent() { store(kTalentKey, "ArenaMgr::saveTalent --> \n%s", ArenaDefense::writeTalent()); }

void ArenaMgr::loadMyDefense() {
    const std::string document = CVUserDefault::getStringForKey(kDocumentKey);
    if (!document.empty()) myDefense_.parse(document);
}

void ArenaMgr::calculateMyForceValueFromUI() {
    loadMyDefense();
    std::vector<ArenaHeroes> heroes;
    for (const std::string& name : LevelAdapter::getPVPSelectHeros()) {
        if (!UnitFactory::getInstance()->getHeroProto(name)) continue;
        const auto posted = std::ranges::find(myDefense_.heroes, name, &ArenaHeroes::name);
        const Vec2 position = posted == myDefense_.heroes.end() ? Vec2(-1, -1) : Vec2(posted->posX, posted->posY);
        heroes.push_back(describeHero(name, FileStorage::getHeroLevel(name), position,
                                      PetSystem::getInstance()->getBindPetInfoForHero(name)));
    }
    store(kHeroesKey, "ArenaMgr::saveHeroesFromUI --> \n%s", ArenaDefense::writeHeroes(heroes));
    saveTalent();
    assembleDefense("ArenaMgr::calculateMyForceValueFromUI save --> \n%s");
}

std::string ArenaMgr::assembleDefense(const char* logFormat) {
    const std::string skill = ArenaAdapter::getArenaSkill();
    json::Object document;
    document.add("towers", CVUserDefault::getStringForKey(kTowersKey));
    document.add("talent", CVUserDefault::getStringForKey(kTalentKey));
    document.add("heroes", CVUserDefault::getStringForKey(kHeroesKey));
    document.add("skill", skill).add("skillLevel", ArenaAdapter::getArenaSkillLevel(skill));
    store(kDocumentKey, logFormat, document.str());
    loadMyDefense();
    calculateMyForceValue();
    return document.str();
}
