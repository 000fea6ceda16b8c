/*
 * Builds the searches and actions of skills on the battle's enemy, hero and tower controllers. A
 * search hands its arguments to a controller, and the narrower ones then drop barracks or the
 * asking unit from the list they get back. The side argument names who is left out, so a search
 * for friends passes the opposite of the unit's own side. The road helpers share one
 * bounds-checked lookup, and the other actions change a unit's health or state.
 */
#include "skills/Targets.h"

#include "battle/BattleMgr.h"
#include "hud/MenuController.h"
#include "skills/StatusMarks.h"
#include "units/heroes/HeroController.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/TowerController.h"

using namespace engine;

const UnitTable<Enemy>& allEnemies() { return battle::enemies().getEnemies(); }
const UnitTable<Hero>& allHeroes() { return battle::heroes().getHeros(); }
const UnitTable<Tower>& allTowers() { return battle::towers().getTowers(); }

Enemy* enemyAround(Vec2 center, float range, int preferences, Hidden hidden, PVPFaction spared) {
    return battle::enemies().searchEnemyInRange(center, range, preferences, hidden == Hidden::Included, spared);
}

std::vector<Enemy*> enemiesAround(Vec2 center, float range, Hidden hidden, PVPFaction spared) {
    return battle::enemies().searchEnemiesInRange(center, range, hidden == Hidden::Included, spared);
}

std::vector<Enemy*> groundEnemiesAround(Vec2 center, float range, Hidden hidden, PVPFaction spared) {
    return battle::enemies().searchEnemiesInRangeNoAir(center, range, hidden == Hidden::Included, spared);
}

Hero* heroAround(Vec2 center, float range, PVPFaction spared) {
    return battle::heroes().searchHeroInRange(center, range, false, true, spared);
}

std::vector<Hero*> heroesAround(Vec2 center, float range, Hidden hidden, PVPFaction spared) {
    return battle::heroes().searchHeroesInRange(center, range, hidden == Hidden::Included, spared);
}

std::vector<Tower*> towersAround(Vec2 center, float range, PVPFaction spared) {
    return battle::towers().searchTowersInRange(center, range, spared);
}

std::vector<Tower*> shootersAround(Vec2 center, float range, PVPFaction spared) {
    auto towers = towersAround(center, range, spared);
    std::erase_if(towers, [](Tower* tower) { return dynamic_cast<BarracksTower*>(tower); });
    return towers;
}

Enemy* firstEnemyInReach(const Unit& unit) {
    return enemyAround(unit.getPosition(), unit.getAttackRange(), EnemyController::kFirst, Hidden::Skipped,
                       unit.getpvpFT());
}

std::vector<Hero*> alliesAround(const Unit& unit, float range) {
    return heroesAround(unit.getPosition(), range, Hidden::Included, opposite(unit.getpvpFT()));
}

std::vector<Enemy*> fellowEnemies(const Unit& unit, float range, Hidden hidden) {
    auto fellows = enemiesAround(unit.getPosition(), range, hidden, opposite(unit.getpvpFT()));
    // The unit stands at the centre of its own search and belongs to the side searched for, so it
    // has to be taken out, or an effect meant for others could reach it too.
    std::erase(fellows, &unit);
    return fellows;
}

std::vector<Hero*> fellowHeroes(const Unit& unit, float range) {
    auto fellows = alliesAround(unit, range);
    std::erase(fellows, &unit);
    return fellows;
}

bool isFlipped(const Unit& unit) {
    // A unit that is no role, such as a tower, counts as not flipped, so its offsets stay as
    // given.
    const auto* role = dynamic_cast<const Role*>(&unit);
    return role && role->isFlippedX();
}

Vec2 facingOffset(const Unit& unit, Vec2 offset) { return {isFlipped(unit) ? -offset.x : offset.x, offset.y}; }

HUDInfo& hudOf(PVPFaction side) {
    // Each side but Red, None included, goes to getHUD.
    return side == PVPFaction::Red ? *battle::menu().getHUDArena() : *battle::menu().getHUD();
}

void strike(Unit& unit, float damage) {
    unit.hurt(damage);
    EffectAdapter::addUnitHurtEffect(&unit);
}

void heal(Unit& unit, float amount) {
    unit.recover(amount);
    // For a unit that is no role the cast gives null, which ensureMark ignores: the health is
    // restored with no effect shown.
    ensureMark(dynamic_cast<Role*>(&unit), Mark::Heal, EffectAdapter::addLifeRecoverEffect);
}

void slay(Role& role) {
    role.die();
    role.setRoleState(RoleState::Dead);
}

std::span<const RoadPoint> roadPoints(int roadIndex) {
    const auto& roads = BattleMgr::getInstance()->getMapInfo()->getRoads();
    if (roadIndex < 0 || roadIndex >= std::ssize(roads)) return {};
    return roads[roadIndex].points;
}

bool hasRoadAhead(const Enemy& enemy, int points) {
    // With 10 points and an index of 7, two more points lead to 9, the last one, while three would
    // give 10 and fail. A road index that names no road yields no points to go on to.
    return enemy.getPIndex() + points < std::ssize(roadPoints(enemy.getRoadIndex()));
}

void moveAlongRoad(Enemy& enemy, int roadIndex, int pointIndex, Vec2 position, float distanceGained) {
    enemy.placeAt(position);
    enemy.setRoadIndex(roadIndex);
    enemy.setPIndex(pointIndex);
    enemy.setTotalMoveDis(enemy.getTotalMoveDis() + distanceGained);
    const auto road = roadPoints(roadIndex);
    // On the last point there is no next one to face, so the old orientation stays.
    if (pointIndex + 1 < std::ssize(road)) enemy.updateRoleOrientation(position, road[pointIndex + 1].position);
}
