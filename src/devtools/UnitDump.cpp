/*
 * Builds a text of several lines about one unit for display. dumpUnit picks the parts by the
 * unit's dynamic type: a pet gets a short text of its own, a role starts with health and speed,
 * and heroes, enemies and barracks add or change lines. Many figures are written as a base value
 * plus or minus the current change, so that the effect of buffs can be read off.
 */
#include "devtools/UnitDump.h"

#include "battle/BattleMgr.h"
#include "battle/map/MapInfo.h"
#include "framework/Format.h"
#include "pets/Pet.h"
#include "skills/Skill.h"
#include "units/enemies/Enemy.h"
#include "units/towers/BarracksTower.h"

using corvane::format;

namespace {

std::string speedLine(const Role& role) {
    // A role with a base speed of 60 that now moves at 45 shows 60 + (-15).
    const float own = role.getOriginSpeed(), extra = role.getSpeed() - own;
    const auto* enemy = dynamic_cast<const Enemy*>(&role);
    if (!enemy) return format("speed:   %.0f + (%.1f)  totalMoveDis: %.0f\n", own, extra, role.getTotalMoveDis());

    const auto& roads = BattleMgr::getInstance()->getMapInfo()->getRoads();
    // As an unsigned number a negative index becomes huge, so the one check against the size below
    // catches it too and the length shows as 0.
    const auto road = static_cast<std::size_t>(enemy->getRoadIndex());
    return format("speed:   %.0f + (%.0f)  roadLength: %.0f  totalMoveDis: %.0f\n", own, extra,
                  road < roads.size() ? roads[road].length : 0.0f, role.getTotalMoveDis());
}

std::string petLines(const Pet& pet) {
    const PetInfo& record = pet.getPetInfo();
    std::string text = format("name:  %s  \n", pet.getName()) +
                       format("level:  %d  subLevel:  %d\n", pet.getLevel(), record.subLevel) + speedLine(pet);
    if (!record.skillName.empty()) text += format("skill ->  %s\n", record.skillName);
    // Values are fractions shown as percentages: 0.15 reads 15.0%.
    for (const auto& [name, target, value] : record.abilities)
        text += format("ability:  %s  target:  %s  value:%.1f%%\n", name, target, value.getValue() * 100);
    return text;
}

std::string healthLine(const Role& role) {
    const float left = role.getHPLeft(), most = role.getHP();
    // A weakened factor of 0.2 takes off 20 points, not 20 percent: armor 30 shows 10, and armor
    // 10 shows -10.
    const float armor = role.getArmor() - 100 * role.getWeakenedFactor();
    // Checked first, so a hero waiting for rebirth shows that countdown and not its life time.
    if (role.getRebornCD() > 0)
        return format("hp:   %.0f/%.0f  armor: %.2f  rebornCD: %.1f\n", left, most, armor, role.getRebornCD());
    if (const auto* hero = dynamic_cast<const Hero*>(&role); hero && hero->getLifeTime() > 0)
        return format("hp:   %.0f/%.0f  armor: %.1f  lifeTime:%.1f\n", left, most, armor, hero->getLifeTime());
    return format("hp:   %.0f/%.0f  armor: %.1f\n", left, most, armor);
}

std::string intervalLine(const Unit& unit) {
    // The second figure is the time saved: 1.5 that is now 1.2 reads 1.50 - 0.30. A slowed unit
    // shows a negative one.
    const float own = unit.getBaseAttackInterval(), saved = own - unit.getAttackInterval();
    const auto* barracks = dynamic_cast<const BarracksTower*>(&unit);
    if (!barracks) return format("attackInterval:   %.2f - %.2f\n", own, saved);

    // The line has room for three slots; one that doesn't exist shows -1.
    const auto left = [&slots = barracks->getPosInfo()](std::size_t i) { return i < slots.size() ? slots[i].cd : -1; };
    return format("attackInterval:   %.1f - %.1f, Left: %.1f,%.1f,%.1f\n", own, saved, left(0), left(1), left(2));
}

// Towers and other units that are neither hero nor enemy get an empty string, which adds no line.
std::string kindLines(const Unit& unit) {
    if (const auto* hero = dynamic_cast<const Hero*>(&unit)) {
        return format("exp: %d/%d  level: %d/%d\n", static_cast<int>(hero->getExp()), hero->getExpRequire(),
                      hero->getLevel(), hero->getMaxLevel());
    }
    const auto* enemy = dynamic_cast<const Enemy*>(&unit);
    if (!enemy) return {};
    return format("bossLevel:   %d/%d  moveType: %s\n", enemy->getBossLevel(), 3,
                  enemy->getRoleType() == RoleType::Air ? "air" : "ground") +
           format("name:   %s\n", enemy->getName());
}

std::string skillLine(const std::string& name, const Skill& skill) {
    // Fixed text, because dumpUnit passes on only skills that are enabled.
    constexpr char kEnabled[] = "enable";
    const float coolDown = skill.getCoolDown();
    // A skill without a cooldown leaves out the cd part.
    if (coolDown <= 0)
        return format("skill ->  %s: %s  level:%d/%d desc:%s\n", name, kEnabled, skill.getLevel(), skill.getMaxLevel(),
                      skill.getDesc());
    // The time left stops at 0: a cooldown of 8 with 3 elapsed reads 5.0/8, and with 10 elapsed
    // 0.0/8.
    return format("skill ->  %s: %s  level:%d/%d  cd:%0.1f/%.0f  desc:%s\n", name, kEnabled, skill.getLevel(),
                  skill.getMaxLevel(), std::max(coolDown - skill.getElapsed(), 0.0f), coolDown, skill.getDesc());
}

} // namespace

std::string dumpUnit(const Unit& unit) {
    // Must come before the Role check: a pet is a role too and would otherwise get the general
    // text.
    if (const auto* pet = dynamic_cast<const Pet*>(&unit)) return petLines(*pet);

    std::string text;
    if (const auto* role = dynamic_cast<const Role*>(&unit)) text = healthLine(*role) + speedLine(*role);
    // The second figure is what is added to the base: a base of 20 and a current attack of 26 read
    // 20.0 + 6.0.
    text += format("attack:   %.1f + %.1f\n", unit.getBaseAttack(), unit.getAttack() - unit.getBaseAttack());
    text += intervalLine(unit);
    text += format("attackRange:   %.0f + %.0f  awareRange: %.0f\n", unit.getBaseAttackRange(),
                   unit.getExtraAttackRange(), unit.getAwareRange());
    text += kindLines(unit);
    for (const auto& [name, skill] : unit.getSkills())
        if (skill->getEnabled()) text += skillLine(name, *skill);
    return text;
}
