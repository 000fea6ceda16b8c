/*
 * Turns talent levels into battle figures by walking three tables: one for a side's HUD, one for
 * hero skills and one for towers. A row names a talent, and valueFor finds the level that counts
 * for the chosen side and then the value at that level. Only a positive value is written, so an
 * unlearned talent leaves the configured figure alone. Heroes and towers are changed in place, so
 * their tables have to be filled before the talents are applied. getWarriorName reads the same
 * levels but only picks a unit name.
 */
#include "equipment/TalentAdapter.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "arena/ArenaMgr.h"
#include "equipment/HeroBonuses.h"
#include "equipment/TalentItem.h"
#include "equipment/TalentModel.h"
#include "framework/Log.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "skills/SkillInfo.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/TowerFamilies.h"
#include "units/towers/TowerProto.h"

using namespace corvane;

namespace {

// The cap that the max_life row passes as its limit: a talent value of 30 still gives 25 lives.
constexpr float kMaxLife = 25;
constexpr int kMaxChargeLevel = 4;

/// The level at which one side has a talent. A talent that does not travel with a defence is always the player's.
int getArenaTalentLevel(const std::string& talent, bool arena) {
    const auto& wireKeys = TalentAdapter::getWireKeys();
    const auto wired = std::ranges::find(wireKeys, talent, &TalentAdapter::WireKeys::value_type::first);
    // Of the talents in the tables below, crystal_magic and the ones that lower prices have no
    // wire key, so with arena set they still work at the player's own level.
    if (!arena || wired == wireKeys.end()) return TalentAdapter::getTalentLevel(talent);

    const auto& levels = ArenaMgr::getInstance()->getEnemyDefense().talent;
    const auto level = levels.find(wired->second);
    // A negative level must not get through: -1 is kCurrentLevel, and getValue would answer it
    // with the player's own level instead of the opponent's. A talent that the defence does not
    // list counts as level 0.
    return level == levels.end() ? 0 : std::max(0, level->second);
}

enum class ValueList { First, Second };

// Settles the level first and then reads one of the talent's two value lists at it. A level above
// the talent's maximum gives 0, which the callers treat as not learned.
float valueFor(bool arena, const std::string& talent, ValueList list = ValueList::First) {
    const int level = getArenaTalentLevel(talent, arena);
    return list == ValueList::First ? TalentAdapter::getValue(talent, level) : TalentAdapter::getValue2(talent, level);
}

/// A talent that replaces one of a side's figures in a battle.
struct ResourceTalent {
    const char* talent;
    // A format with exactly one floating-point placeholder, since applyTalent passes it the value
    // and nothing else.
    const char* logText;
    // Holds either a free function such as fillMana or a pointer to a HUDInfo setter; both are
    // called with the HUD and the value.
    std::function<void(HUDInfo&, float)> set;
    ValueList list = ValueList::First;
    float limit = std::numeric_limits<float>::max();
};

// The limit and the current amount get the same number, so raising the limit also fills the mana
// up to it.
void fillMana(HUDInfo& hud, float mana) {
    hud.setManaLimit(mana);
    hud.setMana(mana);
}

// Lives are whole numbers here, so a fraction is cut off: 12.5 sets both figures to 12.
void fillLife(HUDInfo& hud, float life) {
    hud.setLife(static_cast<int>(life));
    hud.setInitialLife(static_cast<int>(life));
}

// A talent that changes two figures has two rows, one for each value list: intense_flames takes
// the damage from the first and the range from the second. applyTalent unpacks the fields by
// position, so their order in the struct matters.
const ResourceTalent kResourceTalents[] = {
    {"max_mana", "setManaLimit(%.0f)", fillMana},
    {"max_life", "setLife(%.0f)", fillLife, ValueList::First, kMaxLife},
    {"mana_recovery", "setManaIncreasePPS(%.1f)", &HUDInfo::setManaIncreasePPS},
    {"crystal_magic", "setManaByCrystal(%.0f)", &HUDInfo::setManaByCrystal},
    {"intense_flames", "setFireRainDamage(%.0f)", &HUDInfo::setFireRainDamage},
    {"intense_flames", "setFireRainDamageRange(%.0f)", &HUDInfo::setFireRainDamageRange, ValueList::Second},
    {"deep_freeze", "setFreezeDuration(%.0f)", &HUDInfo::setFreezeDuration},
    {"enduring_flames", "setFireRainBurnDuration(%.0f)", &HUDInfo::setFireRainBurnDuration},
    {"enduring_flames", "setFireRainBurnDamagePPS(%.0f)", &HUDInfo::setFireRainBurnDamagePPS, ValueList::Second},
    {"endurance", "setSoliderLifeTime(%.0f)", &HUDInfo::setSoliderLifeTime},
    {"trumpet_call", "setSoliderCd(%.0f)", &HUDInfo::setSoliderCd},
    {"combat_training", "setSoliderBaseAttack(%.0f)", &HUDInfo::setSoliderBaseAttack},
    {"survival_training", "setSoliderHp(%.0f)", &HUDInfo::setSoliderHp},
    {"ultimate_training", "setSoliderAttackRange(%.0f)", &HUDInfo::setSoliderAttackRange},
};

struct HeroTalent {
    const char* talent;
    const char* skill;
    // The skill parameter that receives the value, overwritten at every level of the skill.
    const char* key;
    ValueList list = ValueList::First;
};

// Every row is tried on every main hero, and a hero without the named skill is passed over, so the
// rows need not say whose skill it is. Rows may share a talent and a list: the first value of
// shadow_attack goes to both damagePT and hpPT.
constexpr HeroTalent kHeroTalents[] = {
    {"hammerWhirly", "hammerWhirly", "damagePTPS"},
    {"necromastery", "hammerStrike", "damagePT"},
    {"necromastery", "hammerStrike", "dizzyDuration", ValueList::Second},
    {"battleHowl", "battleHowl", "armor"},
    {"aura_of_courage", "courageAuraSkill", "enhancePercent"},
    {"batter", "batter", "chance"},
    {"shadow_attack", "phantom", "damagePT"},
    {"shadow_attack", "phantom", "hpPT"},
    {"shadow_attack", "phantom", "maxNum", ValueList::Second},
    {"loot", "goldSteal", "chance"},
    {"aura_of_rage", "heroFurySkill", "enhancePercent"},
    {"razor_thorns", "woodRain", "damagePTPerWood"},
    {"cannibalplants", "summonSprite", "spriteLevel"},
    {"send_back", "sendBack", "distance"},
    {"send_back", "sendBack", "coolDown", ValueList::Second},
    {"arcane_wisdom", "magicResonanceSkill", "enhancePercent"},
    {"HolyLightGroup", "HolyLightGroup", "recoverPointPS"},
    {"HolyLightStrike", "HolyLightStrike", "damagePT"},
    {"Revival", "Revival", "hpPT"},
    {"LifeAura", "LifeAura", "hpPointPS"},
    {"StormSummoner", "StormSummoner", "damagePTPS"},
    {"FireBallSummoner", "FireBallSummoner", "damagePTPS"},
    {"IceBallSummoner", "IceBallSummoner", "damagePTPS"},
    {"dragon_flame", "DragonFlame", "damagePTPS"},
    {"land_mines", "BucketBombSkill", "damagePT"},
    {"stun_bomb", "DizzyBucketBomb", "chance"},
    {"self_destruct", "DeathExp", "damagePT"},
    {"bomber_maniac", "ExpAura", "enhancePercent"},
};

void enableHeroSkill(HeroProto& hero, const std::string& name, const std::string& key, float value) {
    // The value is tested before switchOn is called, because switchOn enables the skill at once;
    // an unlearned talent must leave the skill as it was.
    SkillInfo* skill = value > 0 ? HeroBonuses::switchOn(hero, name) : nullptr;
    if (!skill) return;
    // All levels get the same figure, so the talent's level alone decides the strength, whichever
    // skill level is in use.
    for (auto& [level, parameters] : skill->levels) {
        parameters[key] = floatToString(value, 2);
        cvlog("TalentAdapter::applyTalentToHero(%s) --> skill(%s), key(%s), value(%.0f)", hero.name, name, key, value);
    }
    // Reached only when the skill was found and switched on, so BombMan keeps his configured death
    // animation until DeathExp is learned.
    if (hero.name == "BombMan" && name == "DeathExp") hero.animationKeys.die = "skill3";
}

// The precision of these products decides the prices: a build cost of 100 less 10 % is 89, a skill's is 90.

void improveAttackPercent(TowerProperty& level, float percent) { level.baseAttack *= 1 + percent / 100; }

// The result is cut to a whole number: 25 hit points raised by 50 % are 37.5 and become 37.
void improveHeroHp(TowerProperty& level, float percent) {
    level.hp = static_cast<int>(static_cast<float>(level.hp) * (1 + percent / 100));
}

void reducePricePercent(TowerProperty& level, float percent) {
    // The right side is worked out in float and only then widened. For 10 % it is slightly below
    // 0.9, the double product with 100 stays slightly below 90, and the cast cuts it to 89.
    const double factor = 1 - percent / 100;
    level.cost = static_cast<int>(factor * level.cost);
    level.upgradePrice = static_cast<int>(factor * level.upgradePrice);
}

void reduceSkillPricePercent(TowerProperty& level, float percent) {
    for (SkillInfo& skill : level.skillInfos) {
        for (auto& [skillLevel, parameters] : skill.levels) {
            for (const char* key : {"cost", "upgradePrice"}) {
                // Indexing with a missing key could add it, so a level without a price is left
                // without one.
                if (!parameters.has(key)) continue;
                // Here the product itself is a float: 100 times the same factor rounds to exactly
                // 90 before the cast, so nothing is lost.
                const float price = static_cast<float>(parameters.getInt(key)) * (1 - percent / 100);
                parameters[key] = std::to_string(static_cast<int>(price));
            }
        }
    }
}

// Works on hiddenSkillInfos, not on the skillInfos that reduceSkillPricePercent changes. The loop
// does not stop at the first match, so every hidden skill of that name is enabled and gets the
// chance, cut to a whole number: 12.5 is stored as 12.
void enableHiddenSkill(TowerProperty& level, const std::string& name, float chance) {
    for (SkillInfo& skill : level.hiddenSkillInfos) {
        if (skill.name != name) continue;
        skill.enabled = true;
        for (auto& [skillLevel, parameters] : skill.levels) {
            parameters["chance"] = std::to_string(static_cast<int>(chance));
        }
    }
}

// Sets both entries outright instead of scaling them, so a second run with the same percentage
// changes nothing, unlike the price and attack effects.
void improveChargeDamage(TowerProperty& level, float percent) {
    level.extProperty["extDamagePLPT"] = floatToString(percent, 2);
    level.extProperty["maxChargeLevel"] = std::to_string(kMaxChargeLevel);
}

/// What a talent does to every level of a tower.
struct TowerEffect {
    const char* logName;
    void (*apply)(TowerProperty& level, float value);
    // Evolution prices belong to the tower and not to a level, so apply cannot reach them;
    // raiseTower lowers them when this is set.
    bool lowersEvolutionPrices = false;
};

constexpr TowerEffect kAttack{"attackImprovePercent", improveAttackPercent};
constexpr TowerEffect kSoldierHp{"improveHeroHp", improveHeroHp};
constexpr TowerEffect kPrice{"priceDownPercent", reducePricePercent, true};
constexpr TowerEffect kSkillPrice{"skillPriceDownPercent", reduceSkillPricePercent};
constexpr TowerEffect kCharge{"improveChargeDamage,extDamagePLPT", improveChargeDamage};
// The lambda supplies the skill name that the plain apply signature has no room for. It must
// capture nothing, or it would no longer convert to a function pointer.
constexpr TowerEffect kCrit{"improveCritHitChance",
                            [](TowerProperty& level, float chance) { enableHiddenSkill(level, "critHit", chance); }};
constexpr TowerEffect kStun{"enableStunMoment",
                            [](TowerProperty& level, float chance) { enableHiddenSkill(level, "stunMoment", chance); }};

struct TowerTalent {
    const char* talent;
    TowerEffect effect;
    std::vector<std::string> towers;
};

// These lists are built during static initialisation in the order written, and kTowerTalents
// copies them, so they have to stay above it.
const std::vector<std::string> kBunkers = TowerFamilies::membersOf("bunker");
const std::vector<std::string> kBarracks = TowerFamilies::membersOf("barracks");
const std::vector<std::string> kMagicTowers = TowerFamilies::membersOf("magicTower");
const std::vector<std::string> kCannons = TowerFamilies::membersOf("cannon");

// One tower can be named in several rows. The barracks take kAttack, kSoldierHp and kPrice, which
// write different fields, so the order of those rows does not change the result.
const TowerTalent kTowerTalents[] = {
    {"power_shot", kAttack, kBunkers},
    {"advanced_weaponry", kAttack, kBarracks},
    {"potent_magic", kAttack, kMagicTowers},
    {"gunpowder_research", kAttack, kCannons},
    {"crit", kCrit, {"flying_fortress"}},
    {"hardened_steel", kSoldierHp, kBarracks},
    {"concentrator", kCharge, {"black_arts_tower"}},
    {"shockwave", kStun, {"super_cannons"}},
    {"bunker_research", kPrice, kBunkers},
    {"workshop_research", kPrice, kBarracks},
    {"cannon_research", kPrice, kCannons},
    {"magic_tower_research", kPrice, kMagicTowers},
    {"scientific_research", kSkillPrice, TowerFamilies::evolvedTowers()},
};

// Attack, hit points and prices are multiplied in place, so each further call builds on the last:
// a 10 % attack talent applied twice gives 1.1 * 1.1, or 21 %.
void raiseTower(TowerProto& tower, const TowerEffect& effect, float value) {
    for (auto& [number, level] : tower.levels) effect.apply(level, value);
    if (effect.lowersEvolutionPrices) {
        for (Evolution& evolution : tower.evolutions) evolution.upgradePrice *= 1 - value / 100;
    }
    cvlog("TalentAdapter::applyTalentToTower(%s) --> %s(%.0f)", tower.name, effect.logName, value);
}

} // namespace

// getArenaTalentLevel searches the first half of each pair and looks the second up in the
// opponent's defence. If a short key changes, levels sent under the old one are no longer found
// and count as 0. The list is built on the first call and lives until the program ends, so the
// reference may be kept.
const TalentAdapter::WireKeys& TalentAdapter::getWireKeys() {
    static const WireKeys keys{
        {"max_life", "life"},
        {"max_mana", "mana"},
        {"mana_recovery", "manaInc"},
        {"intense_flames", "fireRain"},
        {"deep_freeze", "freeze"},
        {"enduring_flames", "burn"},
        {"trumpet_call", "sldCd"},
        {"endurance", "sldLast"},
        {"combat_training", "sldAtk"},
        {"survival_training", "sldHP"},
        {"ultimate_training", "sldRge"},
        {"power_shot", "bunker"},
        {"advanced_weaponry", "barracks"},
        {"potent_magic", "magic"},
        {"gunpowder_research", "cannon"},
        {"crit", "crit"},
        {"hardened_steel", "hp"},
        {"concentrator", "charge"},
        {"shockwave", "stun"},
        {"hammerWhirly", "hw"},
        {"necromastery", "hs"},
        {"battleHowl", "bh"},
        {"aura_of_courage", "ac"},
        {"batter", "bt"},
        {"shadow_attack", "sa"},
        {"loot", "lt"},
        {"aura_of_rage", "ar"},
        {"razor_thorns", "st"},
        {"cannibalplants", "rt"},
        {"send_back", "sb"},
        {"arcane_wisdom", "aw"},
        {"HolyLightGroup", "hg"},
        {"HolyLightStrike", "hsk"},
        {"Revival", "rl"},
        {"LifeAura", "la"},
        {"StormSummoner", "ss"},
        {"FireBallSummoner", "fs"},
        {"IceBallSummoner", "is"},
        {"dragon_flame", "df"},
        {"land_mines", "bb"},
        {"stun_bomb", "dbb"},
        {"self_destruct", "de"},
        {"bomber_maniac", "ep"},
    };
    return keys;
}

float TalentAdapter::getValue(const std::string& talent, int level) {
    const TalentItem* item = TalentModel::getInstance()->produceTalent(talent);
    // Only -1 is replaced by the bought level; any other negative level reaches the item, which
    // answers 0.
    return item ? item->getValue(level == kCurrentLevel ? item->getCurrentLevel() : level) : 0;
}

float TalentAdapter::getValue2(const std::string& talent, int level) {
    const TalentItem* item = TalentModel::getInstance()->produceTalent(talent);
    return item ? item->getValue2(level == kCurrentLevel ? item->getCurrentLevel() : level) : 0;
}

int TalentAdapter::getTalentLevel(const std::string& talent) {
    return TalentModel::getInstance()->getTalentLevel(talent);
}

void TalentAdapter::applyTalent(MenuController& menu, bool arena) {
    cvlog("TalentAdapter::applyTalent, arena = %d", arena);
    // The HUD of the chosen side is dereferenced at once, so it must exist before this is called.
    HUDInfo& hud = arena ? *menu.getHUDArena() : *menu.getHUD();
    for (const auto& [talent, logText, set, list, limit] : kResourceTalents) {
        // The cap comes before the test, and a value of 0 skips the setter, so the HUD keeps its
        // configured figure.
        if (const float value = std::min(valueFor(arena, talent, list), limit); value > 0) {
            set(hud, value);
            cvlog("TalentAdapter::applyTalent --> %s", format(logText, value));
        }
    }
    cvlog("TalentAdapter::applyTalent");
}

void TalentAdapter::applyTalentToHero(RoleProtoTable& heroes, bool arena) {
    cvlog("TalentAdapter::applyTalentToHero, arena = %d", arena);
    const auto mainHeroes = HeroBonuses::mainHeroesOf(heroes);
    // If one main hero is missing from the table, no hero is changed at all.
    if (!mainHeroes) return;
    for (HeroProto* hero : *mainHeroes) {
        for (const auto& [talent, skill, key, list] : kHeroTalents) {
            enableHeroSkill(*hero, skill, key, valueFor(arena, talent, list));
        }
    }
    cvlog("TalentAdapter::applyTalentToHero");
}

void TalentAdapter::applyTalentToTower(TowerProtoTable& towers, bool arena) {
    cvlog("TalentAdapter::applyTalentToTower, arena = %d", arena);
    for (const auto& [talent, effect, names] : kTowerTalents) {
        // The value depends on the talent alone, so it is worked out once for all towers of the
        // row.
        const float value = valueFor(arena, talent);
        for (const auto& name : names) {
            // Names that the table lacks are skipped, so a table holding only some of the towers
            // is accepted.
            if (value > 0 && towers.contains(name)) raiseTower(towers.at(name), effect, value);
        }
    }
    cvlog("TalentAdapter::applyTalentToTower");
}

std::string TalentAdapter::getWarriorName(bool arena) {
    // The highest training wins: with ultimate_training unlearned and combat_training at level 2
    // the answer is lv2Warrior, and with neither, nor survival_training, it is lv1Warrior.
    if (valueFor(arena, "ultimate_training") > 0) return "lv3Warrior";
    const bool trained =
        getArenaTalentLevel("combat_training", arena) > 0 || getArenaTalentLevel("survival_training", arena) > 0;
    return trained ? "lv2Warrior" : "lv1Warrior";
}

std::string TalentAdapter::getWarriorPic() {
    const std::string name = getWarriorName(false);
    // The folder and the file prefix are both the unit's name, as in
    // lv2Warrior/lv2Warrior_side_attack_0.png.
    return name + "/" + name + "_side_attack_0.png";
}
