/*
 * Keeps the player's equipment records and works out what a piece is worth, what its next step
 * takes and what the way to the top costs. Records come from encrypted storage at construction,
 * while the tables come separately through `loadProtoWithFile`; until then, piece values are 0 and
 * needs are empty. Progress is stored as level and sub-level but computed on one scale of 1 to 15,
 * with `setOverallLevel` converting back. Upgrades change the records in memory, and `flush`
 * writes them out.
 */
#include "equipment/EquipmentSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/StatisticAdapter.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "equipment/EquipmentAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/StoredRecords.h"
#include "framework/Xml.h"
#include "skills/SkillInfo.h"
#include "ui/campaign/LevelTunables.h"
#include "units/heroes/HeroProto.h"

using namespace corvane;

namespace {

constexpr char kStoreKey[] = "EquipmentSystem_EquipmentInfos";
constexpr int kTopOverallLevel = EquipmentInfo::kMaxLevel * EquipmentInfo::kMaxSubLevel;

// Loading and upgrading both rely on this check, so a record outside levels 1 to 3 or sub-levels 1
// to 5 is neither kept nor raised.
bool isSound(const EquipmentInfo& info) {
    return !info.target.empty() && !info.equipName.empty() && info.level >= 1 &&
           info.level <= EquipmentInfo::kMaxLevel && info.subLevel >= 1 && info.subLevel <= EquipmentInfo::kMaxSubLevel;
}

// Takes the first chance found among the levels of a skill named "dodge", whatever the hero's own
// level; a hero without one gets no value rather than 0.
std::optional<float> dodgeChance(const HeroProto& hero) {
    for (const SkillInfo& skill : hero.skillInfos) {
        if (skill.name != "dodge") continue;
        for (const auto& [level, properties] : skill.levels) {
            if (properties.has("chance")) return properties.getFloat("chance");
        }
    }
    return std::nullopt;
}

} // namespace

// Counting from 0 makes the division work: 7 becomes 6 steps, so level 6 / 5 + 1 = 2 and sub-level
// 6 % 5 + 1 = 2. Without the subtraction, 5 would land in level 2.
void EquipmentInfo::setOverallLevel(int overall) {
    const int steps = std::clamp(overall, 1, kTopOverallLevel) - 1;
    level = steps / kMaxSubLevel + 1;
    subLevel = steps % kMaxSubLevel + 1;
}

// Saved records must be loaded first, since only the gaps are filled. A piece whose record was
// rejected starts again at level 1, sub-level 1.
void EquipmentSystem::init() {
    loadEquipmentInfos();
    for (const auto& hero : UnitFactory::getInstance()->getMainHeroNames()) {
        for (const char* piece : EquipmentPiece::kAll) {
            if (!getEquipmentInfo(hero, piece)) equipmentInfos_.push_back({hero, piece});
        }
    }
}

void EquipmentSystem::loadEquipmentInfos() {
    const json::Value stored = json::parse(CVUserDefault::getEncryptStringForKey(kStoreKey));
    if (!stored.isArray()) cvlog("EquipmentSystem::init first time");

    for (const auto& entry : stored.items()) {
        const EquipmentInfo info{entry.getString("target"), entry.getString("equipName"), entry.getInt("level"),
                                 entry.getInt("subLevel")};
        if (isSound(info)) {
            equipmentInfos_.push_back(info);
        } else {
            cvlog("EquipmentSystem::loadEquipmentInfo error, target == %s, equipName = %s, level = %d, subLevel = %d",
                  info.target, info.equipName, info.level, info.subLevel);
        }
    }
}

bool EquipmentSystem::loadProtoWithFile(const std::string& path) {
    cvlog("EquipmentSystem::loadProtoWithFile %s begin...", path);
    const xml::Element root = xml::load(path);
    if (!root) {
        cvlog("EquipmentSystem::loadProtoWithFile %s fail.", path);
        return false;
    }

    // Reached only once the file has been read, so a failure keeps the old tables. The reset is
    // needed because loading appends pieces, and it invalidates prototype pointers handed out
    // before.
    equipmentSysProto_ = {};
    equipmentSysProto_.load(root);
    enemyFragments_.clear();
    for (const auto& [name, fragment] : equipmentSysProto_.getEquipFragments()) {
        // An enemy is listed only together with a fragment, so no list is empty and the drop roll
        // can divide by its size.
        enemyFragments_[fragment.enemy].push_back(name);
    }
    cvlog("EquipmentSystem::loadProtoWithFile %s success.", path);
    return true;
}

void EquipmentSystem::flush() const {
    storeJsonList(kStoreKey, equipmentInfos_, [](const EquipmentInfo& info) {
        return json::Object()
            .add("target", info.target)
            .add("equipName", info.equipName)
            .add("subLevel", info.subLevel)
            .add("level", info.level);
    });
    CVUserDefault::flush();
}

// The pointer leads to the live record, so changes through it count at once. Adding to the back of
// a deque leaves such pointers valid. With duplicates, the first record wins.
EquipmentInfo* EquipmentSystem::getEquipmentInfo(const std::string& hero, const std::string& piece) {
    const auto found = std::ranges::find_if(
        equipmentInfos_, [&](const EquipmentInfo& info) { return info.target == hero && info.equipName == piece; });
    return found == equipmentInfos_.end() ? nullptr : &*found;
}

const EquipmentProto* EquipmentSystem::getEquipmentProto(const std::string& hero, const std::string& piece) const {
    const auto& protos = equipmentSysProto_.getEquipProtos();
    const auto found = std::ranges::find_if(
        protos, [&](const EquipmentProto& proto) { return proto.target == hero && proto.name == piece; });
    return found == protos.end() ? nullptr : &*found;
}

const EquipmentProperty* EquipmentSystem::findProperty(const std::string& hero, const std::string& piece,
                                                       const std::string& property) const {
    const EquipmentProto* proto = getEquipmentProto(hero, piece);
    return proto ? proto->findProperty(property) : nullptr;
}

int EquipmentSystem::getEquipmentLevel(const std::string& hero, const std::string& piece) {
    const EquipmentInfo* info = getEquipmentInfo(hero, piece);
    return info && getEquipmentProto(hero, piece) ? info->overallLevel() : 0;
}

// A level above 15 is read as 15. Overall level 8 means level 2, sub-level 3, so a range of 10 to
// 20 there gives 10 + 10 * 0.25 * 2 = 15.
float EquipmentSystem::getEquipmentValue(const std::string& hero, const std::string& piece, const std::string& property,
                                         int overallLevel) {
    if (overallLevel <= 0) overallLevel = getEquipmentLevel(hero, piece);
    const EquipmentProperty* ranges = findProperty(hero, piece, property);
    if (!ranges || overallLevel == 0) return 0;

    EquipmentInfo step;
    step.setOverallLevel(overallLevel);
    const auto range = ranges->levels.find(step.level);
    return range == ranges->levels.end() ? 0 : range->second.at(step.subLevel);
}

float EquipmentSystem::getEquipmentValueNextLevel(const std::string& hero, const std::string& piece,
                                                  const std::string& property) {
    const EquipmentInfo* info = getEquipmentInfo(hero, piece);
    return canUpgradeEquipment(info) ? getEquipmentValue(hero, piece, property, info->overallLevel() + 1) : 0;
}

EquipmentValueType EquipmentSystem::getEquipmentValueType(const std::string& hero, const std::string& piece,
                                                          const std::string& property) {
    const EquipmentProperty* found = findProperty(hero, piece, property);
    return found && getEquipmentInfo(hero, piece) ? found->format : EquipmentValueType::Point;
}

std::optional<EquipmentSystem::HeroProperty> EquipmentSystem::getHeroTotalProperty(const std::string& hero,
                                                                                   const std::string& property) const {
    const HeroProto* proto = UnitFactory::getInstance()->getHeroProto(hero);
    if (!proto) return std::nullopt;

    // Growth starts after level 1 and stops at the hero's maximum: at level 10, 100 `hp` with 10
    // per level gives 100 + 9 * 10 = 190.
    const auto levelUps = static_cast<float>(std::min(FileStorage::getHeroLevel(hero), proto->maxLevel) - 1);
    if (property == "hp") return HeroProperty{static_cast<float>(proto->hp) + levelUps * proto->hpPL, 0, 1200};
    if (property == "attack") return HeroProperty{proto->baseAttack + levelUps * proto->baseAttackPL, 0, 350};
    if (property == "armor") return HeroProperty{proto->armor, 0, 50};
    if (const auto chance = dodgeChance(*proto); chance && property == "dodge") return HeroProperty{*chance, 0, 50};
    return std::nullopt;
}

bool EquipmentSystem::canUpgradeEquipment(const EquipmentInfo* info) const {
    return info && isSound(*info) && info->overallLevel() < kTopOverallLevel;
}

std::vector<FragmentCount> EquipmentSystem::getUpgradeNeeds(const EquipmentInfo& info) const {
    const EquipmentProto* proto = getEquipmentProto(info.target, info.equipName);
    if (!proto) return {};

    const NumsRequire& required = equipmentSysProto_.getNumsRequire();
    std::vector<FragmentCount> needs;
    for (const auto& name : proto->fragments) {
        const Fragment* fragment = equipmentSysProto_.findFragment(name);
        // A fragment that the table lacks stays in the list with a need of 0, so callers must not
        // look it up unchecked.
        needs.push_back({name, fragment ? required.getRequireNum(fragment->quality, info.level, info.subLevel) : 0});
    }
    return needs;
}

void EquipmentSystem::upgradeEquipment(EquipmentInfo* info) {
    if (!canUpgradeEquipment(info)) return;

    // Needs depend on the starting level, so they are taken before the record moves up. The stock
    // stops at 0 if it falls short.
    for (const auto& [fragment, need] : getUpgradeNeeds(*info)) {
        FileStorage::setEquipFragmentCount(fragment, std::max(0, FileStorage::getEquipFragmentCount(fragment) - need));
    }
    info->setOverallLevel(info->overallLevel() + 1);
    StatisticAdapter::equip(info->equipName, info->overallLevel());
    StatisticAdapter::upgradeEquip(info->target, info->equipName, info->overallLevel(),
                                   LevelAdapter::getLevelName(LevelTunables::getCurrentGlobalLevel()));
}

bool EquipmentSystem::upgradeEquipmentFinal(EquipmentInfo* info) {
    if (!canUpgradeEquipment(info)) return false;
    info->setOverallLevel(kTopOverallLevel);
    return true;
}

int EquipmentSystem::getUpgradeEquipmentFinalPrice(const EquipmentInfo* info) const {
    if (!info) return 0;

    std::int64_t price = 0;
    // Walks a copy, so the player's record stays as it is. From overall level 13 it adds the steps
    // that start at 13 and 14, then stops at 15.
    for (EquipmentInfo step = *info; canUpgradeEquipment(&step); step.setOverallLevel(step.overallLevel() + 1)) {
        for (const auto& [name, need] : getUpgradeNeeds(step)) {
            // A need other than 0 proves that the fragment is in the table, so the lookup below
            // cannot return null.
            if (need == 0) continue;
            price += std::int64_t{need} *
                     EquipmentAdapter::getEquipPriceByQuality(equipmentSysProto_.findFragment(name)->quality);
            // Capping after each addition in 64 bits holds a huge price at the largest `int`
            // instead of letting it overflow.
            price = std::min<std::int64_t>(price, std::numeric_limits<int>::max());
        }
    }
    return static_cast<int>(price);
}

std::vector<FragmentCount> EquipmentSystem::sortEquipFragmentsAll() const {
    std::vector<FragmentCount> stock;
    for (const auto& [name, fragment] : equipmentSysProto_.getEquipFragments()) {
        stock.push_back({name, FileStorage::getEquipFragmentCount(name)});
    }
    return inDisplayOrder(std::move(stock));
}

std::vector<FragmentCount> EquipmentSystem::sortEquipFragmentsInBattle() const {
    std::vector<FragmentCount> drops;
    for (const auto& [name, count] : equipFragmentsInBattle_) {
        // Sorting looks each name up without a check, so drops that the current tables lack must
        // be left out here.
        if (equipmentSysProto_.findFragment(name)) drops.push_back({name, count});
    }
    return inDisplayOrder(std::move(drops));
}

// Every name must be in the fragment table. Places can repeat, as each section counts from 0, and
// the stable sort then keeps the incoming order.
std::vector<FragmentCount> EquipmentSystem::inDisplayOrder(std::vector<FragmentCount> fragments) const {
    std::ranges::stable_sort(
        fragments, {}, [this](const FragmentCount& each) { return equipmentSysProto_.findFragment(each.name)->order; });
    return fragments;
}
