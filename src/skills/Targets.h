#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "battle/BattleAccess.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/map/MapInfo.h"
#include "skills/BufferController.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/towers/Tower.h"

// How skills and buffers find their units and act on them.

class HUDInfo;

const UnitTable<Enemy>& allEnemies();
const UnitTable<Hero>& allHeroes();
const UnitTable<Tower>& allTowers();

/// Null for a unit that has left the battle; battle::unit and battle::role find any. The dead are still found for a
/// while. Pets are roles, but no heroes.
inline Enemy* enemyById(int id) { return allEnemies().find(id); }
inline Hero* heroById(int id) { return allHeroes().find(id); }
inline Tower* towerById(int id) { return allTowers().find(id); }
/// The enemy that the unit has locked, dead or alive; null also for a null unit.
inline Enemy* foeOf(const Unit* unit) { return unit ? enemyById(unit->getEId()) : nullptr; }

/// Each passes the unit on if it qualifies, and null otherwise.
template <class T>
T* alive(T* unit) {
    return unit && !unit->isDead() ? unit : nullptr;
}
template <class T>
T* shown(T* unit) {
    return unit && unit->getNode() ? unit : nullptr;
}

enum class Hidden { Skipped, Included };

/// The searches find living units in play inside the range ellipse, and spare one arena side: pass one's own to find
/// foes, and its opposite to find allies.
inline PVPFaction opposite(PVPFaction side) { return Unit::getInversePVPFT(side); }
Enemy* enemyAround(engine::Vec2 center, float range, int preferences, Hidden hidden, PVPFaction spared);
std::vector<Enemy*> enemiesAround(engine::Vec2 center, float range, Hidden hidden, PVPFaction spared);
std::vector<Enemy*> groundEnemiesAround(engine::Vec2 center, float range, Hidden hidden, PVPFaction spared);
/// The first visible hero on walkable ground.
Hero* heroAround(engine::Vec2 center, float range, PVPFaction spared);
std::vector<Hero*> heroesAround(engine::Vec2 center, float range, Hidden hidden, PVPFaction spared);
std::vector<Tower*> towersAround(engine::Vec2 center, float range, PVPFaction spared);
/// Without the barracks.
std::vector<Tower*> shootersAround(engine::Vec2 center, float range, PVPFaction spared);
/// The first visible enemy within the unit's attack range.
Enemy* firstEnemyInReach(const Unit& unit);
/// The heroes of the unit's own side, the unit itself among them.
std::vector<Hero*> alliesAround(const Unit& unit, float range);
/// The others of the unit's own side.
std::vector<Enemy*> fellowEnemies(const Unit& unit, float range, Hidden hidden = Hidden::Included);
std::vector<Hero*> fellowHeroes(const Unit& unit, float range);

template <class T>
void append(std::vector<Unit*>& units, const std::vector<T*>& more) {
    units.insert(units.end(), more.begin(), more.end());
}

inline bool isHurt(const Unit* unit) { return unit && unit->getHPLeft() < unit->getHP(); }
inline bool isInState(const Role* role, RoleState state) { return role && role->getRoleState() == state; }
inline bool hasFoe(const Unit* unit) { return unit && unit->getEId() != kNoUnit; }
inline bool isWorldBoss(const Role* role) { return role && role->getName() == "WDBoss"; }
inline bool isAtLeisure(const Role* role) {
    return isInState(role, RoleState::Standing) || isInState(role, RoleState::Walking);
}
inline float percentOfAttack(const Unit& unit, float percent) { return percent / 100 * unit.getAttack(); }
/// Where the unit's feet, or its strike point, will be in so many seconds.
inline engine::Vec2 leadFeet(const Unit& unit, float seconds) {
    return unit.getPosition() + unit.getVelocity() * seconds;
}
inline engine::Vec2 leadBody(const Unit& unit, float seconds) {
    return unit.getStrikePoint() + unit.getVelocity() * seconds;
}
/// An offset given for a unit that faces left, as it lies for this one.
engine::Vec2 facingOffset(const Unit& unit, engine::Vec2 offset);
bool isFlipped(const Unit& unit);

/// The resources and spells of that side.
HUDInfo& hudOf(PVPFaction side);

/// Hurts, with the hurt flash.
void strike(Unit& unit, float damage);
/// Heals, with the heal effect unless that still shows.
void heal(Unit& unit, float amount);
/// Kills outright, without a dying animation.
void slay(Role& role);
/// None for an index that names no road.
std::span<const RoadPoint> roadPoints(int roadIndex);
/// Whether the enemy's road goes on for that many points.
bool hasRoadAhead(const Enemy& enemy, int points);
/// Sets the enemy down on a road, facing along it, as if it had walked that much further.
void moveAlongRoad(Enemy& enemy, int roadIndex, int pointIndex, engine::Vec2 position, float distanceGained);
