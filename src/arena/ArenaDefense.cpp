#include "arena/ArenaDefense.h"

#include <set>

#include "arena/PvpSkillMgr.h"
#include "battle/UnitFactory.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/TalentAdapter.h"
#include "framework/Json.h"
#include "pets/PetInfo.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/TowerProto.h"

namespace {

/// The talents after these came later, and older defences lack them.
constexpr int kBaseTalentCount = 39;
constexpr std::size_t kMostHeroes = 3;
constexpr int kHighestTowerSkillLevel = 3;
/// Far above anything that can be earned, and far below what could overflow a force value.
constexpr int kHighestLevel = 1000;
constexpr int kFarthestCoordinate = 1248;

ArenaTower parseTower(const json::Value& value) {
    ArenaTower tower{.portal = value.getInt("portal"), .name = value.getString("name"), .level = value.getInt("level")};
    value.read("assPosX", tower.assPosX);
    value.read("assPosY", tower.assPosY);
    for (const json::Value& skill : value["skills"].items()) {
        if (skill.isObject()) tower.skills.emplace(skill.getString("k"), skill.getInt("v"));
    }
    return tower;
}

ArenaHeroes parseHero(const json::Value& value) {
    ArenaHeroes hero{.name = value.getString("name"),
                     .level = value.getInt("level"),
                     .posX = value.getInt("posX"),
                     .posY = value.getInt("posY")};
    if (const json::Value equip = value["equip"]; equip.isObject()) {
        for (const char* piece : EquipmentPiece::kAll) hero.equip[piece] = equip.getInt(piece);
    }
    if (const json::Value pet = value["pet"]; pet.isObject()) {
        hero.petName = pet.getString("name");
        hero.petLevel = pet.getInt("level");
        hero.petSubLevel = pet.getInt("subLevel");
        hero.petUId = pet.getString("uId");
    }
    return hero;
}

void bound(int& value, int least, int most) { value = std::clamp(value, least, std::max(least, most)); }

void boundLevels(std::map<std::string, int>& levels, int highest) {
    for (auto& [name, level] : levels) bound(level, 0, highest);
}

void boundPoint(int& x, int& y) {
    for (int* coordinate : {&x, &y}) bound(*coordinate, -1, kFarthestCoordinate);
}

} // namespace

std::string ArenaDefense::writeTowers(const std::vector<ArenaTower>& towers) {
    json::Array list;
    for (const ArenaTower& tower : towers) {
        json::Object entry;
        entry.add("portal", tower.portal).add("name", tower.name).add("level", tower.level);
        if (tower.assPosX != -1 || tower.assPosY != -1)
            entry.add("assPosX", tower.assPosX).add("assPosY", tower.assPosY);
        json::Array skills;
        for (const auto& [name, level] : tower.skills) skills.add(json::Object().add("k", name).add("v", level));
        list.add(entry.add("skills", skills));
    }
    return list.str();
}

std::string ArenaDefense::writeHeroes(const std::vector<ArenaHeroes>& heroes) {
    json::Array list;
    for (const ArenaHeroes& hero : heroes) {
        json::Object equip;
        for (const char* piece : EquipmentPiece::kAll)
            equip.add(piece, hero.equip.contains(piece) ? hero.equip.at(piece) : 0);
        json::Object entry;
        entry.add("name", hero.name).add("level", hero.level).add("posX", hero.posX).add("posY", hero.posY);
        entry.add("equip", equip);
        if (!hero.petName.empty()) {
            json::Object pet;
            pet.add("name", hero.petName).add("level", hero.petLevel).add("subLevel", hero.petSubLevel);
            entry.add("pet", pet.add("uId", hero.petUId));
        }
        list.add(entry);
    }
    return list.str();
}

std::string ArenaDefense::writeTalent() {
    json::Object levels;
    for (const auto& [name, key] : TalentAdapter::getWireKeys()) levels.add(key, TalentAdapter::getTalentLevel(name));
    return levels.str();
}

void ArenaDefense::parse(const std::string& document) {
    const json::Value root = json::parse(document);
    const auto nested = [&root](const char* name) { return json::parse(root.getString(name)); };
    root.read("skill", skill);
    root.read("skillLevel", skillLevel);

    towers.clear();
    for (const json::Value& tower : nested("towers").items()) towers.push_back(parseTower(tower));

    talent.clear();
    if (const json::Value levels = nested("talent"); levels.isObject()) {
        for (int position = 0; const auto& [name, key] : TalentAdapter::getWireKeys()) {
            if (position++ < kBaseTalentCount || levels.has(key)) talent[key] = levels.getInt(key);
        }
    }

    heroes.clear();
    for (const json::Value& hero : nested("heroes").items()) heroes.push_back(parseHero(hero));
}

void ArenaDefense::dropUnknown() {
    auto* factory = UnitFactory::getInstance();
    if (!PvpSkillMgr::getInstance()->getSkill(skill)) skill.clear();
    boundLevels(talent, kHighestLevel);

    std::set<int> sites;
    std::erase_if(towers, [&](const ArenaTower& tower) {
        return !factory->getTowerProto(tower.name) || tower.portal < 0 || tower.portal >= kSiteCount ||
               !sites.insert(tower.portal).second;
    });
    for (ArenaTower& tower : towers) {
        bound(tower.level, 1, factory->getTowerProto(tower.name)->getMaxLevel());
        boundLevels(tower.skills, kHighestTowerSkillLevel);
        boundPoint(tower.assPosX, tower.assPosY);
    }

    std::set<std::string> names;
    std::erase_if(heroes, [&](const ArenaHeroes& hero) {
        return !HeroController::isMainHero(hero.name) || !factory->getHeroProto(hero.name) ||
               names.size() == kMostHeroes || !names.insert(hero.name).second;
    });
    for (ArenaHeroes& hero : heroes) {
        hero.level =
            std::clamp<int>(hero.level, 1, std::min(factory->getHeroProto(hero.name)->maxLevel, kHighestLevel));
        boundLevels(hero.equip, kHighestLevel);
        boundPoint(hero.posX, hero.posY);
        if (!factory->getPetProto(hero.petName)) hero.petName.clear();
        bound(hero.petLevel, 1, PetInfo::kMaxLevel);
        bound(hero.petSubLevel, 1, PetInfo::kMaxSubLevel);
    }
}
