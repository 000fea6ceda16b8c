/*
 * Turns pets' abilities into battle effects: better tower levels, a lower skill price, higher
 * rewards and icons on towers. applyPetFeature() collects the abilities in MergedAbilities, then
 * hands each merged one to applyPetAbility(), which looks its name up in the two tables below and
 * changes the tower table, the HUD or BattleMgr. getPetForceMulti() runs the same merge to work
 * out multipliers for tower groups. The icons take another path: they compare a tower with the
 * unmerged abilities of the pets in battle.
 */
#include <algorithm>
#include <span>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "framework/AnimationProto.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "hud/MenuController.h"
#include "pets/Pet.h"
#include "pets/PetAdapter.h"
#include "pets/PetController.h"
#include "units/towers/BarracksKinds.h"
#include "units/towers/TowerFamilies.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr int kIconZ = 5;
constexpr int kEggZ = 12;

using TowerKindGroups = std::map<std::string, std::vector<std::string>>;

// Built at first use and kept for the whole run, so the spans that kindsOf() returns stay valid.
// Each family is keyed by its base name, and "all" is added on top.
const TowerKindGroups& getTowerKindGroups() {
    static const TowerKindGroups groups = [] {
        TowerKindGroups made;
        for (const TowerFamily& family : kTowerFamilies)
            made[std::string(family.base)] = TowerFamilies::membersOf(family.base);
        // Pets that aim at all towers leave the barracks alone.
        for (const char* base : {"bunker", "magicTower", "cannon"}) {
            // Adding the key "all" to a std::map leaves references to its other lists valid, so
            // one list can be read while the other is filled.
            std::ranges::copy(made[base], std::back_inserter(made["all"]));
        }
        return made;
    }();
    return groups;
}

// An unknown group gives an empty span, so callers loop over nothing.
std::span<const std::string> kindsOf(const std::string& group) {
    const auto found = getTowerKindGroups().find(group);
    return found == getTowerKindGroups().end() ? std::span<const std::string>() : found->second;
}

/// An ability that strengthens the towers of its target group, and the icon that such a tower wears.
struct TowerAbility {
    const char* name;
    const char* logName;
    void (*improve)(TowerProperty& level, float value);
    float TowerProto::*bonus; ///< null when the information board does not show it
    const char* icon;
    // Identifies the icon among the tower node's children, so it must differ from row to row.
    int iconTag;
    float iconXOnBarracks;
    float iconX;
};

// Values are fractions. Armor is set, not scaled: 0.3 gives 30. Range is cut to a whole number, so
// 0.1 turns 155 into 170. The row order is also the order in which icons are placed.
constexpr TowerAbility kTowerAbilities[] = {
    {"attack", "improveTowerAttack",
     [](TowerProperty& level, float value) { level.baseAttack = (1 + value) * level.baseAttack; },
     &TowerProto::petAttackBonus, "pet_attack.png", 44, 0, -16},
    {"attackInterval", "reduceTowerAttackInterval",
     [](TowerProperty& level, float value) {
         // A value of 0.2 turns an interval of 1.5 into 1.2. The level is changed in place, so a
         // second call would give 0.96.
         level.attackInterval *= 1 - value;
         level.attackIntervalReduction = value;
     },
     &TowerProto::petAttackIntervalBonus, "pet_speed.png", 45, 16, 0},
    {"range", "gainTowerAttackRange",
     [](TowerProperty& level, float value) { level.range = static_cast<int>(double{1 + value} * level.range); },
     &TowerProto::petRangeBonus, "pet_range.png", 46, 16, 16},
    {"armor", "improveBarracksArmor", [](TowerProperty& level, float value) { level.soldierArmor = value * 100; },
     nullptr, "pet_armor.png", 47, -16, -16},
};

/// An ability that raises one of the player's rewards.
struct RewardAbility {
    const char* name;
    void (BattleMgr::*set)(float);
};

constexpr RewardAbility kRewardAbilities[] = {
    {"extExp", &BattleMgr::setExtExp},         {"extEgg", &BattleMgr::setExtEgg},
    {"extCrystal", &BattleMgr::setExtCrystal}, {"extEquipFragment", &BattleMgr::setExtEquipFragment},
    {"extWood", &BattleMgr::setExtWood},
};

// The table's C strings are compared with a std::string, thus by content. A name without a row
// gives null, which callers test before use.
template <class Row, std::size_t Count>
const Row* rowNamed(const Row (&table)[Count], const std::string& name) {
    const Row* row = std::ranges::find(table, name, &Row::name);
    return row == std::end(table) ? nullptr : row;
}

/// The abilities of several pets. Of two with the same name and target, only the stronger counts.
class MergedAbilities {
public:
    MergedAbilities(const char* petLogName, const char* mergeLogName)
        : petLogName_(petLogName), mergeLogName_(mergeLogName) {}

    void add(const PetInfo& pet) {
        cvlog("PetAdapter::%s --> petName = %s, uId = %s, level = %d, subLevel = %d, skill = %s", petLogName_, pet.name,
              pet.uId, pet.level, pet.subLevel, pet.skillName);
        for (const AbilityInfo& ability : pet.abilities) {
            // Splitting "all" lets it compete with abilities for a single group: all 0.1 and
            // cannon 0.15 end as bunker 0.1, magicTower 0.1 and cannon 0.15. Barracks get no
            // share.
            if (ability.target != "all") {
                merge(ability);
                continue;
            }
            for (const char* group : {"bunker", "magicTower", "cannon"}) merge({ability.name, group, ability.value});
        }
    }

    auto begin() const { return abilities_.begin(); }
    auto end() const { return abilities_.end(); }

private:
    void merge(const AbilityInfo& ability) {
        const auto held = std::ranges::find_if(abilities_, [&](const AbilityInfo& other) {
            return other.name == ability.name && other.target == ability.target;
        });
        if (held == abilities_.end()) return abilities_.push_back(ability);
        cvlog("PetAdapter::%s --> merge ability !!! (%s), target(%s), valu1(%.2f), value2(%.2f)", mergeLogName_,
              ability.name, ability.target, ability.value.getValue(), held->value.getValue());
        held->value = std::max<float>(ability.value, held->value);
    }

    const char* petLogName_;
    const char* mergeLogName_;
    std::vector<AbilityInfo> abilities_;
};

void improveTowers(const TowerAbility& ability, const std::string& group, float value, TowerProtoTable& towers) {
    for (const std::string& kind : kindsOf(group)) {
        const auto found = towers.find(kind);
        if (found == towers.end()) continue;
        TowerProto& proto = found->second;
        for (auto& [number, level] : proto.levels) ability.improve(level, value);
        // The board gets the plain fraction, such as 0.2, not the improved stat.
        if (ability.bonus) proto.*ability.bonus = value;
        cvlog("PetAdapter::applyPetAbility --> %s(%s), percent(%.2f)", ability.logName, kind, value);
    }
}

// Only pets of the tower's own faction count. Their abilities are read unmerged, so a target can
// still be "all", which the group map answers.
bool isStrengthenedBy(const Tower& tower, const TowerAbility& kind) {
    for (const auto& [uId, pet] : BattleMgr::getInstance()->getPetController()->getPets()) {
        if (pet->getpvpFT() != tower.getpvpFT()) continue;
        for (const AbilityInfo& ability : pet->getPetInfo().abilities) {
            if (ability.name == kind.name && PetAdapter::isKindOfTower(tower.getName(), ability.target)) return true;
        }
    }
    return false;
}

} // namespace

void PetAdapter::applyPetFeature(const std::vector<Pet*>& pets, bool arena) {
    cvlog("PetAdapter::applyPetFeature, arena = %d", arena ? 1 : 0);
    MergedAbilities abilities("applyPetFeature", "applyPetFeature");
    for (const Pet* pet : pets) {
        // In the arena only the Red side's pets contribute.
        if (!arena || pet->getpvpFT() == PVPFaction::Red) abilities.add(pet->getPetInfo());
    }
    // Merging comes first because improve() can multiply in place: two pets with attack 0.1 and
    // 0.2 on cannon raise it once, by 0.2, not twice.
    for (const AbilityInfo& ability : abilities) applyPetAbility(ability, arena);
    cvlog("PetAdapter::applyPetFeature");
}

void PetAdapter::applyPetAbility(const AbilityInfo& ability, bool arena) {
    const float value = ability.value;
    // Values are fractions, so an ability outside 0 to 1 is ignored altogether.
    if (value < 0 || value > 1) return;
    cvlog("PetAdapter::applyPetAbility --> name = %s, target = %s, value = %.2f%%", ability.name, ability.target,
          value * 100);

    // A zero changes no tower, yet it still reaches the setters for the skill price and the
    // rewards. Rewards are left alone in the arena.
    if (const TowerAbility* kind = rowNamed(kTowerAbilities, ability.name); kind && value > 0) {
        UnitFactory* factory = UnitFactory::getInstance();
        improveTowers(*kind, ability.target, value,
                      arena ? factory->getArenaTowerProtosMap() : factory->getTowerProtosMap());
    } else if (ability.name == "skillPriceReduce") {
        (arena ? battle::menu().getHUDArena() : battle::menu().getHUD())->setSkillPriceReducePT(value);
        cvlog("PetAdapter::applyPetAbility --> setSkillPriceReducePT(%.2f)", value);
    } else if (const RewardAbility* reward = rowNamed(kRewardAbilities, ability.name); reward && !arena) {
        (BattleMgr::getInstance()->*reward->set)(value);
        cvlog("PetAdapter::applyPetAbility --> %s(%.2f)", ability.name, value);
        if (ability.name == "extCrystal") BattleMgr::getInstance()->updateExtCrystal();
    }
}

bool PetAdapter::isKindOfTower(const std::string& tower, const std::string& group) {
    return std::ranges::count(kindsOf(group), tower) > 0;
}

// The multipliers are scaled, not set, so the caller gives their starting values. From 1, attack
// 0.2 and range 0.1 on cannon give 1.2 * 1.1 = 1.32.
void PetAdapter::getPetForceMulti(const std::vector<PetInfo>& pets, float& bunkerMulti, float& barracksMulti,
                                  float& cannonMulti, float& magicMulti) {
    MergedAbilities abilities("getPetForceMulti", "infos");
    for (const PetInfo& pet : pets) abilities.add(pet);
    for (const auto& [name, target, value] : abilities) {
        // Abilities without a row in the tower table are passed over, and armor counts for
        // barracks alone. No target is "all" here, since add() has split it.
        if (!rowNamed(kTowerAbilities, name) || (name == "armor" && target != "barracks")) continue;
        if (target == "bunker") bunkerMulti *= 1 + value;
        if (target == "barracks") barracksMulti *= 1 + value;
        if (target == "cannon") cannonMulti *= 1 + value;
        if (target == "magicTower") magicMulti *= 1 + value;
    }
    cvlog(
        "PetAdapter::getPetForceMulti --> bunkerMulti = %.2f, barracksMulti = %.2f, cannonMulti = %.2f, "
        "magicMulti = %.2f",
        bunkerMulti, barracksMulti, cannonMulti, magicMulti);
}

void PetAdapter::addPetIconWhenBuild(Tower* tower) {
    Node* node = tower->getNode();
    if (!node) return;
    const bool isBarracks = dynamic_cast<BarracksTower*>(tower) && !dynamic_cast<FlyingFortress*>(tower);
    const auto placeAt = [node](float x) { return node->getContentCenter() + Vec2(x, -23); };

    std::vector<Node*> icons;
    for (const TowerAbility& kind : kTowerAbilities) {
        // Looking for the tag first keeps a repeated call from adding the same icon twice.
        Node* icon = node->getChildByTag(kind.iconTag);
        if (!icon && isStrengthenedBy(*tower, kind)) {
            icon = makePicture(kind.icon);
            icon->setTag(kind.iconTag);
            attach(icon, node, placeAt(isBarracks ? kind.iconXOnBarracks : kind.iconX), kIconZ);
        }
        if (icon) icons.push_back(icon);
    }
    // One icon is centred, and two stand 10 to either side in table order. With more, a new icon
    // keeps the x from its row.
    if (icons.size() == 1) {
        icons[0]->setPosition(placeAt(0));
    } else if (icons.size() == 2) {
        icons[0]->setPosition(placeAt(-10));
        icons[1]->setPosition(placeAt(10));
    }
}

void PetAdapter::removePetIconWhenUpgrade(Tower* tower) {
    if (!tower->getNode()) return;
    // This also clears the way for addPetIconWhenBuild(), which makes no new icon while one with
    // the same tag is there.
    for (const TowerAbility& kind : kTowerAbilities) tower->getNode()->removeChildByTag(kind.iconTag);
}

void PetAdapter::dropEgg(Role* enemy) {
    const AnimationProto* effect = UnitFactory::getInstance()->getAnimationProto("equip_fragment_effect_down");
    SkeletonAnimation* egg = effect && effect->isSpine ? makeSkeleton(effect->json, effect->atlas) : nullptr;
    // An egg exists only if effect does, so effect can be read below. Without an egg there is no
    // sound either.
    if (!egg) return;
    addToUnitLayer(egg, enemy->getPosition(), kEggZ);
    SkeletonEffect{egg, SkAnimate::createFor(egg, "egg", effect->timeScale)}.playOnce();
    playEffect("effect_egg_drop");
}
