/*
 * Turns the names of towers, tower skills and armies into picture files through three constant
 * tables that share one lookup. The public functions differ only in the table they pass to iconOf,
 * so an equal name in two tables wouldn't clash. The fallback doubles as a signal: the unit board
 * and the tower skills card compare the answer with kUpgradeIcon to learn that a name has no row.
 */
#include "hud/TowerIcons.h"

#include <map>

namespace {

using IconTable = std::map<std::string, std::string>;

// Keys are matched letter for letter and carry no level. The unit board doesn't reach the shooter
// row, since it asks for bunker when a name begins with shooter.
const IconTable kTowerIcons{
    {"bunker", "ui_bulid_arrow_a.png"},         {"barracks", "ui_bulid_workshop_a.png"},
    {"cannon", "ui_bulid_cannon_a.png"},        {"magicTower", "ui_bulid_magic_a.png"},
    {"alchemist_lab", "ui_bulid_arrow_c.png"},  {"flying_fortress", "ui_bulid_arrow_d.png"},
    {"steam_works", "ui_bulid_workshop_d.png"}, {"steel_works", "ui_bulid_workshop_c.png"},
    {"artillery", "ui_bulid_cannon_d.png"},     {"super_cannons", "ui_bulid_cannon_c.png"},
    {"power_tower", "ui_bulid_magic_d.png"},    {"black_arts_tower", "ui_bulid_magic_c.png"},
    {"shooter", "ui_bulid_hammer.png"},
};

// A skill without a row here also loses its line on the tower skills card. Change a key's spelling
// only together with the name that callers ask for, or the lookup falls back.
const IconTable kTowerSkillIcons{
    {"poisionArea", "ui_arrow_c2_skill_Noxious_Brew.png"},
    {"midas", "ui_arrow_c2_skill_Alchemy_Research.png"},
    {"longsight", "ui_arrow_d2_skill_Range_increase.png"},
    {"furyAura", "ui_arrow_d2_skill_Intensify.png"},
    {"strength", "ui_workshop_c2_skill_Modifications.png"},
    {"grenadier", "ui_workshop_c2_skill_Grenade.png"},
    {"critHit", "ui_workshop_c2_skill_Accuracy.png"},
    {"rapidFire", "ui_workshop_d2_skill_Volley.png"},
    {"flamethrower", "ui_workshop_d2_skill_Fierce_Flamesm.png"},
    {"sniper", "ui_workshop_d2_skill_Sniper.png"},
    {"burnBomb", "ui_cannon_c2_skill_Incendury_Shells.png"},
    {"spwanBomb", "ui_cannon_c2_skill_Shrapnel_Explosion.png"},
    {"missileLauncher", "ui_cannon_d2_skill_Long_Range_Missile.png"},
    {"miner", "ui_cannon_d2_skill_Mine_rats.png"},
    {"forceAura", "ui_magic_d2_skill_Burst_of_Energy.png"},
    {"energyShock", "ui_magic_d2_skill_Energy_Clouds.png"},
    {"magicSteal", "ui_magic_d2_skill_Leach_Mana.png"},
    {"ahrimanTwine", "ui_magic_c2_skill_Possession.png"},
    {"soulScream", "ui_magic_c2_skill_Soul_Scream.png"},
    {"thoundergodsWrath", "ui_magic_c2_skill_Power_Surge.png"},
    {"extAttack", "ui_wujinnengliangta_skill_damage.png"},
    {"extAttackSpeed", "ui_wujinnengliangta_skill_speed.png"},
};

// The _hard armies need rows of their own because the lookup strips no suffix.
const IconTable kArmyIcons{
    {"Mechanoid_A", "ui_magic_c2_skill_Soul_Scream.png"},
    {"Infernobot_B", "ui_magic_c2_skill_Possession.png"},
    {"Savage", "ui_bulid_Tribe_a.png"},
    {"Lancer", "ui_bulid_Tribe_b.png"},
    {"Paladin", "ui_bulid_Order_a.png"},
    {"Royal_champion", "ui_bulid_Order_b.png"},
    {"Savage_hard", "ui_bulid_Tribe_a.png"},
    {"Lancer_hard", "ui_bulid_Tribe_b.png"},
    {"Paladin_hard", "ui_bulid_Order_a.png"},
    {"Royal_champion_hard", "ui_bulid_Order_b.png"},
};

// Uses find because the tables are const, and operator[] would add a row for a miss.
std::string iconOf(const IconTable& table, const std::string& name) {
    const auto row = table.find(name);
    return row == table.end() ? kUpgradeIcon : row->second;
}

} // namespace

std::string getTowerIcon(const std::string& tower) { return iconOf(kTowerIcons, tower); }

std::string getTowerSkillIcon(const std::string& skill) { return iconOf(kTowerSkillIcons, skill); }

std::string getArmyIcon(const std::string& army) { return iconOf(kArmyIcons, army); }
