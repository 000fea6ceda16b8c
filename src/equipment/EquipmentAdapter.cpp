/*
 * Brings equipment into battle: it adds the values of equipped pieces to the hero prototypes and
 * shows the fragments that enemies drop. applyEquipmentToHero walks the main heroes, and equip
 * runs two tables, one for plain figures and one for skills, reading each value with getValue; the
 * weapon's level then picks the skin. For arena opponents the levels come from the enemy defence
 * instead of the player's equipment. enemyDie is the entry for drops. Figures are added to what
 * the prototype holds, so a second pass over the same table adds them again.
 */
#include "equipment/EquipmentAdapter.h"

#include <algorithm>
#include <limits>
#include <map>

#include "app/GlobalConfig.h"
#include "arena/ArenaDefense.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/Role.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "equipment/EquipmentSysProto.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/HeroBonuses.h"
#include "framework/AnimationProto.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/QVValue.h"
#include "framework/SkAnimate.h"
#include "skills/SkillInfo.h"
#include "units/heroes/HeroProto.h"

using namespace corvane;
using namespace engine;

namespace {

using namespace EquipmentPiece;

constexpr char kFirstDropKeySuffix[] = "_first_drop";
constexpr int kDropEffectZ = 12;

// Serves both as the animation names for drops and as the list of known qualities:
// getEquipPriceByQuality consults it before asking for a price.
const std::map<std::string, std::string> kQualityColours{
    {"normal", "yellow"}, {"advanced", "green"}, {"uncommon", "blue"}, {"rare", "purple"}};

// The sum is cut towards zero: 100 and 12.7 give 112.
void addTo(int& figure, float bonus) { figure = static_cast<int>(static_cast<float>(figure) + bonus); }

void addTo(QVValue<int>& figure, double bonus) { figure = static_cast<int>(figure + bonus); }

/// A property that raises one of the hero's own figures.
struct FigureBonus {
    const char* piece;
    const char* property;
    const char* logName;
    // A plain function pointer, so the table's lambdas must not capture anything.
    void (*raise)(HeroProto& hero, float value);
};

constexpr FigureBonus kFigureBonuses[] = {
    {kHelmet, "hp", "gainLife", [](HeroProto& hero, float value) { addTo(hero.hp, value); }},
    {kWeapon, "attack", "improveAttack", [](HeroProto& hero, float value) { hero.baseAttack += value; }},
    {kWeapon, "range", "gainAttackRange", [](HeroProto& hero, float value) { addTo(hero.attackRange, value); }},
    {kWeapon, "awareRange", "gainAwareRange", [](HeroProto& hero, float value) { addTo(hero.awareRange, value); }},
    {kArmor, "armor", "enhanceArmor", [](HeroProto& hero, float value) { hero.armor += value; }},
    {kBoots, "speed", "gainMoveSpeed", [](HeroProto& hero, float value) { addTo(hero.speed, value); }},
    {kBoots, "expRange", "gainExtExpRange", [](HeroProto& hero, float value) { addTo(hero.extExpRange, value); }},
};

/// A property that switches a skill on and sets one of its parameters.
struct SkillBonus {
    const char* piece;
    const char* property;
    const char* skill;
    const char* key;
    // Null logs the skill and key names instead.
    const char* logName = nullptr;
    int decimals = 2;
    // Adds to the value each level already has instead of replacing it.
    bool addsToOwn = false;
};

// The skill and key names are looked up as written, and their use of capitals differs from row to
// row, so they must match the skill data exactly.
constexpr SkillBonus kSkillBonuses[] = {
    {kHelmet, "hpRecoverPercent", "rejuvenation", "percentPerSecond", "improveLifeRecoverPoint", 1},
    {kWeapon, "crit", "critHit", "chance", "improveCritChance", 2, true},
    {kWeapon, "sputtering", "sputtering", "percent"},
    {kWeapon, "vampire", "lifeSteal", "percent"},
    {kWeapon, "imprison", "imprison", "chance"},
    {kWeapon, "expBullet", "ExpBullet", "damagePT"},
    {kWeapon, "stunAttack", "StunAttack", "chance"},
    {kWeapon, "reduceRebornCD", "ReduceRebornCD", "reduceTime"},
    {kArmor, "blade", "blade", "percent"},
    {kBoots, "dodge", "dodge", "chance", "improveDodge"},
};

void logBonus(const HeroProto& hero, const std::string& what, float value) {
    cvlog("EquipmentAdapter::applyEquipmentToHero(%s) --> %s, value(%.0f)", hero.name, what, value);
}

void enableSkill(HeroProto& hero, const SkillBonus& bonus, float value) {
    SkillInfo* skill = HeroBonuses::switchOn(hero, bonus.skill);
    if (!skill) return;
    // Every level of the skill gets the bonus, whichever level is in use. With addsToOwn, an own
    // chance of 0.1 and a value of 0.05 become 0.15; without it, the old parameter is overwritten.
    for (auto& [level, parameters] : skill->levels) {
        const float own = bonus.addsToOwn ? parameters.getFloat(bonus.key) : 0;
        parameters[bonus.key] = floatToString(own + value, bonus.decimals);
    }
    logBonus(hero, bonus.logName ? bonus.logName : format("enableSkill(%s), key(%s)", bonus.skill, bonus.key), value);
}

int opponentLevel(const std::string& hero, const std::string& piece) {
    const auto& heroes = ArenaMgr::getInstance()->getEnemyDefense().heroes;
    const auto found = std::ranges::find(heroes, hero, &ArenaHeroes::name);
    // A hero or piece missing from the defence counts as level 1, and so does a stored level below
    // 1.
    return found != heroes.end() && found->equip.contains(piece) ? std::max(1, found->equip.at(piece)) : 1;
}

/// The hero wears the skin of its weapon's level: an opponent's hero that of the opponent's weapon.
void dressForWeapon(HeroProto& hero, bool arena) {
    // This hero keeps the skin its prototype names.
    if (hero.name == "DragonWarrior") return;
    EquipmentInfo weapon;
    if (arena) {
        // The defence gives an overall level, while the skin name below is built from level, so it
        // goes through setOverallLevel first.
        weapon.setOverallLevel(opponentLevel(hero.name, kWeapon));
    } else if (const EquipmentInfo* own = EquipmentSystem::getInstance()->getEquipmentInfo(hero.name, kWeapon)) {
        weapon = *own;
    } else {
        return;
    }
    hero.animationKeys.skin = "lv" + std::to_string(weapon.level);
    cvlog("EquipmentAdapter::applyEquipmentToHero(%s) --> setSkin(%s)", hero.name, hero.animationKeys.skin);
}

void equip(HeroProto& hero, bool arena) {
    for (const auto& bonus : kFigureBonuses) {
        if (const float value = EquipmentAdapter::getValue(hero.name, bonus.piece, bonus.property, arena); value > 0) {
            bonus.raise(hero, value);
            logBonus(hero, bonus.logName, value);
        }
    }
    for (const auto& bonus : kSkillBonuses) {
        // The test matters more here than for figures: a value of 0 must not switch the skill on.
        if (const float value = EquipmentAdapter::getValue(hero.name, bonus.piece, bonus.property, arena); value > 0) {
            enableSkill(hero, bonus, value);
        }
    }
    dressForWeapon(hero, arena);
}

void showDrop(const Fragment& fragment, Vec2 position) {
    // Without a Spine effect there is no picture and no sound for the drop.
    const AnimationProto* effect = UnitFactory::getInstance()->getAnimationProto("equip_fragment_effect_down");
    SkeletonAnimation* drop = effect && effect->isSpine ? makeSkeleton(effect->json, effect->atlas) : nullptr;
    if (!drop) return;

    addToUnitLayer(drop, position, kDropEffectZ);
    const std::string animation = EquipmentAdapter::getAnimationName(fragment.quality);
    SkeletonEffect{drop, SkAnimate::createFor(drop, animation, effect->timeScale)}.playOnce();

    Sprite* icon = makePicture(EquipmentAdapter::getEquipFragmentTextureName(fragment.name));
    drop->bindNodeToBone(icon, "bone");
    // The icon stays for 3 seconds and then fades within about 0.17.
    runOnBattleClock(icon, sequence(delay(3), fadeOut(0.1666f)));
    playEffect("effect_equip_drop");
}

} // namespace

std::string EquipmentAdapter::getEquipFragmentTextureName(const std::string& fragment) { return fragment + ".png"; }

std::string EquipmentAdapter::getTextureNameOfEquipmnet(const std::string& hero, const std::string& piece, int level) {
    return format("%s_%s_%d.png", hero, piece, level);
}

std::string EquipmentAdapter::getEquipAttributeDescFormat(const std::string& property) {
    return "equip_att_" + property;
}

std::string EquipmentAdapter::getEquipFragmentNameStr(const std::string& fragment) { return fragment; }

std::string EquipmentAdapter::getEquipFragmentDescStr(const std::string& fragment) { return fragment + "_desc1"; }

std::string EquipmentAdapter::getEquipFragmentDescStr2(const std::string& fragment) { return fragment + "_desc2"; }

int EquipmentAdapter::getEquipPriceByQuality(const std::string& quality) {
    // An unknown quality gets the highest price an int can hold, so it does not pass as cheap or
    // free.
    if (!kQualityColours.contains(quality)) return std::numeric_limits<int>::max();
    return GlobalConfig::getInstance()->getIntValue(quality);
}

std::string EquipmentAdapter::getAnimationName(const std::string& quality) {
    return kQualityColours.contains(quality) ? kQualityColours.at(quality) : "";
}

void EquipmentAdapter::enemyDie(const Role* enemy) {
    auto* equipment = EquipmentSystem::getInstance();
    // The enemy's name and the level index decide on the fragment; a name that findFragment does
    // not know shows nothing.
    const std::string name =
        equipment->getFragmentWhenEnemyDie(enemy->getName(), BattleMgr::getInstance()->getLevelIndex());
    if (const Fragment* fragment = equipment->getEquipmentSysProto().findFragment(name)) {
        showDrop(*fragment, enemy->getPosition());
    }
}

bool EquipmentAdapter::isEquipFragmentFirstDrop(const std::string& fragment) {
    // The default of true makes a fragment count as new until setEquipFragmentFirstDrop stores
    // false; asking does not change that.
    return CVUserDefault::getBoolForKey(fragment + kFirstDropKeySuffix, true);
}

void EquipmentAdapter::setEquipFragmentFirstDrop(const std::string& fragment) {
    CVUserDefault::setBoolForKey(fragment + kFirstDropKeySuffix, false);
}

void EquipmentAdapter::applyEquipmentToHero(RoleProtoTable& heroes, bool arena) {
    cvlog("EquipmentAdapter::applyEquipmentToHero, arena = %d", arena);
    const auto mainHeroes = HeroBonuses::mainHeroesOf(heroes);
    if (!mainHeroes) return;
    for (HeroProto* hero : *mainHeroes) equip(*hero, arena);
    cvlog("EquipmentAdapter::applyEquipmentToHero");
}

float EquipmentAdapter::getValue(const std::string& hero, const std::string& piece, const std::string& property,
                                 bool arena) {
    // Only arena calls pass a level; -1 leaves it to EquipmentSystem, which holds the player's own
    // pieces.
    return EquipmentSystem::getInstance()->getEquipmentValue(hero, piece, property,
                                                             arena ? opponentLevel(hero, piece) : -1);
}

bool EquipmentAdapter::isEquipAllTopLevel() {
    auto* equipment = EquipmentSystem::getInstance();
    for (const auto& hero : UnitFactory::getInstance()->getMainHeroNames()) {
        for (const char* piece : kAll) {
            // One piece that can still be upgraded settles the answer; with no main heroes the
            // result is true.
            if (equipment->canUpgradeEquipment(equipment->getEquipmentInfo(hero, piece))) return false;
        }
    }
    return true;
}
