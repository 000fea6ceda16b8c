/*
 * Reads a unit's current state and turns it into the short texts of the information board.
 * UnitFigures::of picks the enemy, hero or tower path by the range of the unit's ID. The hero and
 * tower paths take equipment or pet bonuses back out of the base values, so that these appear in
 * the bonus part that Figure::withBonus appends. Nothing is kept between calls, which lets the
 * board ask again whenever it refreshes.
 */
#include "hud/UnitFigures.h"

#include <cmath>

#include "battle/RoleProto.h"
#include "battle/UnitFactory.h"
#include "equipment/EquipmentAdapter.h"
#include "framework/Format.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/FlyingFort.h"
#include "units/heroes/HeroController.h"
#include "units/towers/BarracksKinds.h"
#include "units/towers/TowerProto.h"

namespace {

constexpr float kFirstColumn = 58;

// Cuts the fraction off instead of rounding: 299.9 is shown as 299.
std::string whole(float value) { return std::to_string(static_cast<int>(value)); }

/// An attack is shown by what each of its targets receives.
Figure attackFigure(const Unit& unit, float x, float base, float total) {
    // With base 60, total 90 and 3 targets the board shows 20+10.0 or, for a total of 120, 20+20.
    // The lower bound of 1 avoids a division by zero.
    const int targets = std::max(1, unit.getMultiTargetNum());
    return Figure::withBonus(Figure::Attack, x, base / targets, (total - base) / targets);
}

const RoleProto* protoOf(const Unit& role) {
    return UnitFactory::getInstance()->getRoleProto(role.getName(), role.getpvpFT());
}

/// An enemy's toughness is shown as a level, with the hit points of that level.
UnitFigures enemyFigures(const Unit& unit) {
    const auto* enemy = dynamic_cast<const Enemy*>(&unit);
    const float toughness = enemy && enemy->getHPFactor() > 0 ? enemy->getHPFactor() : 1;
    // Levels come in half steps of toughness. A factor of 2.2 gives level 3, whose own factor is
    // 2, so 440 hit points are shown as 400. Current and maximum life are scaled alike, which
    // keeps their ratio true. A factor below 1 still gives level 1.
    const int level = std::max(1, static_cast<int>(2 * (toughness - 1) + 1));
    const float shown = 1 + 0.5f * (level - 1);
    const Figure life =
        Figure::ofLife(kFirstColumn, unit.getHPLeft() * shown / toughness, unit.getHP() * shown / toughness);
    const std::string& name = unit.getName();
    if (name == "WDBoss" || name == "WDBossLeg" || name == "WDBossHead") return {std::nullopt, {life}};

    const RoleProto* proto = protoOf(unit);
    // Takes the larger of the table's attack and the current one, so a weakened enemy still shows
    // its usual attack. Base and total are passed as equal, hence no bonus appears.
    const float attack = proto ? std::max(proto->baseAttack.getValue(), unit.getAttack()) : unit.getAttack();
    // A change of less than one whole point becomes 0 and isn't shown.
    const float haste = std::trunc(unit.getSpeed() - unit.getOriginSpeed());
    return {level,
            {life, attackFigure(unit, 170, attack, attack),
             Figure::withBonus(Figure::Speed, 237, unit.getOriginSpeed(), haste)}};
}

// Only a main hero has a share. Negative values count as none, and a hero of the Red faction is
// looked up as the opponent's.
float equipmentShare(const Unit& hero, const char* piece, const char* property) {
    if (!HeroController::isMainHero(hero.getName())) return 0;
    const bool opponent = hero.getpvpFT() == PVPFaction::Red;
    return std::max(0.0f, EquipmentAdapter::getValue(hero.getName(), piece, property, opponent));
}

UnitFigures heroFigures(const Unit& hero) {
    // The base attack includes the weapon, so its share is moved to the bonus: base 100 with a
    // weapon of 20 and a total of 130 reads 80+50.
    const float attack = hero.getBaseAttack() - equipmentShare(hero, "weapon", "attack");
    if (dynamic_cast<const FlyingFort*>(&hero))
        return {hero.getLevel(), {attackFigure(hero, kFirstColumn, attack, hero.getAttack())}};

    const RoleProto* proto = protoOf(hero);
    const float armor = proto ? proto->armor : hero.getArmor();
    const float bonus = proto ? hero.getArmor() - armor : -100 * hero.getWeakenedFactor();
    // Taken from the base and added to the bonus, so the sum stays the same: table armor 30,
    // current 36 and 10 worn read 20+16.
    const float worn = equipmentShare(hero, "armor", "armor");
    return {hero.getLevel(),
            {Figure::ofLife(kFirstColumn, hero.getHPLeft(), hero.getHP()),
             attackFigure(hero, 154, attack, hero.getAttack()),
             Figure::withBonus(Figure::Armor, 231, armor - worn, bonus + worn)}};
}

UnitFigures towerFigures(const Unit& tower) {
    const auto* barracks = dynamic_cast<const BarracksTower*>(&tower);
    // A FlyingFortress is a barracks too, so it must be told apart before the branch that shows
    // nothing but the produce interval. Casting a null barracks just gives null.
    const auto* fortress = dynamic_cast<const FlyingFortress*>(barracks);
    if (barracks && !fortress)
        return {tower.getLevel(), {Figure::withBonus(Figure::ProduceInterval, 68, barracks->getProduceInterval())}};

    float attack = tower.getBaseAttack();
    float interval = tower.getBaseAttackInterval();
    float intervalNow = tower.getAttackInterval();
    float range = tower.getBaseAttackRange();
    if (const TowerProto* proto = UnitFactory::getInstance()->getTowerProto(tower.getName(), tower.getpvpFT())) {
        // The base values already include the pets' bonuses, so they are divided out: an attack of
        // 120 with a bonus of 0.2 goes back to 100, and an interval of 0.8 to 1.
        attack /= 1 + std::max(0.0f, proto->petAttackBonus);
        interval /= 1 - std::max(0.0f, proto->petAttackIntervalBonus);
        range /= 1 + proto->petRangeBonus;
    }
    if (fortress) {
        // The dock's own attack is only the launch: its fort does the firing.
        const FlyingFortress::Volleys volleys = fortress->getFortVolleys();
        interval = volleys.base;
        intervalNow = volleys.now;
    }
    // Turns intervals into a figure that grows with speed. A base of 2 seconds is 50 and a current
    // 1.6 is 62.5, shown as 50+12. An interval of 0 counts as speed 0.
    const auto blowsIn100Seconds = [](float seconds) { return seconds > 0 ? 100 / seconds : 0; };
    const float speed = blowsIn100Seconds(interval);
    return {tower.getLevel(),
            {attackFigure(tower, kFirstColumn, attack, tower.getAttack()),
             Figure::withBonus(Figure::AttackSpeed, 143, speed, blowsIn100Seconds(intervalNow) - speed),
             Figure::withBonus(Figure::Range, 226, range, tower.getAttackRange() - range)}};
}

} // namespace

Figure Figure::withBonus(Kind kind, float x, float base, float bonus) {
    Figure figure{.kind = kind, .x = x, .text = whole(base), .color = {120, 255, 0}};
    // Both colour bounds stay 0, so no letter stands out.
    if (bonus == 0) return figure;
    const float size = std::abs(bonus);
    // The coloured span starts at the sign: 60+30 has letters 2 up to 5 in green. Bonuses under 10
    // keep one decimal, and a loss of 8 reads 60-8.0 in the same colour.
    figure.colorFrom = std::ssize(figure.text);
    figure.text += (bonus > 0 ? "+" : "-") + (size < 10 ? corvane::format("%.1f", size) : whole(size));
    figure.colorTo = std::ssize(figure.text);
    return figure;
}

Figure Figure::ofLife(float x, float current, float maximum) {
    Figure figure{.kind = Life, .x = x, .text = whole(current) + "/" + whole(maximum), .color = {255, 50, 50}};
    // A loss of half a point or less isn't coloured: 299.6 of 300 stays plain, 299 turns red.
    if (current < maximum - 0.5f) figure.colorTo = std::ssize(whole(current));
    return figure;
}

UnitFigures UnitFigures::of(const Unit& unit) {
    // Enemies must be tested first, because their IDs lie above the heroes' and would pass the
    // hero test as well.
    if (unit.getID() >= kFirstEnemyId) return enemyFigures(unit);
    return unit.getID() >= kFirstHeroId ? heroFigures(unit) : towerFigures(unit);
}
