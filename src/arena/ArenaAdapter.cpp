#include "arena/ArenaAdapter.h"

#include "arena/PvpSkillMgr.h"
#include "battle/UnitFactory.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "units/towers/TowerFamilies.h"
#include "units/towers/TowerProto.h"

using namespace corvane;

namespace {

constexpr char kExpKey[] = "arena_exp";

const PvpSkillItem* findSkill(const std::string& name) { return PvpSkillMgr::getInstance()->getSkill(name); }

/// Nothing for a level that has no upgrade.
int upgradePriceOf(const TowerProperty& level) {
    return level.upgradePrice == std::numeric_limits<int>::max() ? 0 : level.upgradePrice.getValue();
}

/// The kind that an evolved tower grew from; null for any other tower.
const TowerProto* baseOf(const std::string& tower) {
    const std::string_view base = TowerFamilies::baseOf(tower);
    return base == tower ? nullptr : UnitFactory::getInstance()->getTowerProto(std::string(base));
}

int evolutionCost(const TowerProto& base, const std::string& tower) {
    const TowerProperty* first = base.getProperty(1);
    const int cost = first ? first->cost + upgradePriceOf(*first) : 0;
    const auto evolution = std::ranges::find(base.evolutions, tower, &Evolution::name);
    return evolution == base.evolutions.end() ? cost : static_cast<int>(cost + evolution->upgradePrice);
}

int buildingCost(const std::string& tower, int level) {
    const TowerProperty* first = UnitFactory::getInstance()->getTowerProperty(tower, 1);
    if (!first) return 0;
    const int upgrade = level == 2 ? upgradePriceOf(*first) : 0;
    if (const TowerProto* base = baseOf(tower)) return evolutionCost(*base, tower) + upgrade;
    return level == 1 || level == 2 ? first->cost + upgrade : 0;
}

int skillsCost(const std::string& tower, const std::map<std::string, int>& skillLevels) {
    const TowerProperty* second = UnitFactory::getInstance()->getTowerProperty(tower, 2);
    if (!second) return 0;
    int cost = 0;
    for (const auto& [name, level] : skillLevels) {
        const auto skill = std::ranges::find(second->skillInfos, name, &SkillInfo::name);
        if (skill == second->skillInfos.end() || level < 1) continue;
        cost += toInt(skill->getProperty(1, "cost"));
        if (level > 1) cost += toInt(skill->getProperty(1, "upgradePrice"));
        if (level == 3) cost += toInt(skill->getProperty(2, "upgradePrice"));
    }
    return cost;
}

} // namespace

int ArenaAdapter::getArenaExp() { return CVUserDefault::getEncryptIntForKey(kExpKey); }

void ArenaAdapter::setArenaExp(int experience) { CVUserDefault::setEncryptIntForKey(kExpKey, experience); }

int ArenaAdapter::getArenaLevel() { return std::min(getArenaExp() / kExpPerLevel + 1, kMaxLevel); }

int ArenaAdapter::getArenaInitWoodByLevel() {
    return static_cast<int>(std::log(std::max(1, getArenaLevel())) * 5503.907 + 2835.6371) / 10 * 10;
}

int ArenaAdapter::getTowerCost(const std::string& tower, int level, const std::map<std::string, int>& skillLevels) {
    const int cost = buildingCost(tower, level) + (level == 2 ? skillsCost(tower, skillLevels) : 0);
    cvlog("ArenaAdapter::getTowerCost(%d), name(%s),level(%d)", cost, tower, level);
    return cost;
}

std::string ArenaAdapter::getArenaSkill() { return PvpSkillMgr::getInstance()->getSelectedSkill(); }

int ArenaAdapter::getArenaSkillLevel(const std::string& skill) {
    const PvpSkillItem* item = findSkill(skill);
    return item ? item->level.getValue() : 1;
}

float ArenaAdapter::getArenaSkillValue(const std::string& skill) {
    return getArenaSkillValue(skill, getArenaSkillLevel(skill));
}

float ArenaAdapter::getArenaSkillValue(const std::string& skill, int level) {
    const PvpSkillItem* item = findSkill(skill);
    return item ? item->getValue(level) : 0;
}

std::string ArenaAdapter::getArenaSkillPic(const std::string& skill) {
    const PvpSkillItem* item = findSkill(skill);
    return item ? item->icon : "";
}

std::string ArenaAdapter::getArenaSkillPicInBattle(const std::string& skill) {
    return "pvp/pvp_" + (skill.empty() ? "Shield" : skill) + "_icon.png";
}
