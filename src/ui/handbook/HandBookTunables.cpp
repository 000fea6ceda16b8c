/*
 * Loads enemy and tower entries from an XML file into one map that owns them by name, with a list
 * of names for each kind that gives its order. A lookup by index goes through a list to the map,
 * so sorting moves names and leaves the records in place. init() has to run before lookups can
 * find anything, and running it again destroys the records that earlier pointers refer to.
 */
#include "ui/handbook/HandBookTunables.h"

#include <algorithm>
#include <map>
#include <memory>

#include "framework/KslPrefs.h"
#include "framework/Xml.h"

namespace {

std::map<std::string, std::unique_ptr<UIUnit>> units;
std::vector<std::string> enemyNames;
std::vector<std::string> towerNames;

template <class Kind>
Kind* findUnit(const std::string& name) {
    const auto found = units.find(name);
    // The cast gives null for a name of the other kind, so a tower asked for as an enemy counts as
    // unknown.
    return found == units.end() ? nullptr : dynamic_cast<Kind*>(found->second.get());
}

template <class Kind>
Kind* unitAt(const std::vector<std::string>& names, int index) {
    return index >= 0 && index < std::ssize(names) ? findUnit<Kind>(names[index]) : nullptr;
}

/// The first record of a name stays.
void addUnit(std::unique_ptr<UIUnit> unit, std::vector<std::string>& names) {
    // The name is copied before the unit is moved away. A repeated name still takes a place in the
    // list, and both places lead to the first record.
    names.push_back(unit->getName());
    units.try_emplace(names.back(), std::move(unit));
}

} // namespace

void HandBookTunables::init() {
    units.clear();
    enemyNames.clear();
    towerNames.clear();

    const xml::Element root = xml::load("data/handbook_units.xml");
    const xml::Element enemies = root.child("enemies");
    for (const auto& element : enemies.children("e")) {
        auto enemy = std::make_unique<UIEnemy>();
        enemy->load(element);
        // load() may have set the flag already; this can raise it but does not clear it.
        if (enemies.getBool("isUnlock") || KslPrefs::getUnitUnlock(enemy->getName())) enemy->setIsUnlock(true);
        addUnit(std::move(enemy), enemyNames);
    }
    for (const auto& element : root.child("towers").children("t")) {
        auto tower = std::make_unique<UITower>();
        tower->load(element);
        addUnit(std::move(tower), towerNames);
    }
    sort();
}

int HandBookTunables::getEnemySize() { return static_cast<int>(enemyNames.size()); }

int HandBookTunables::getTowerSize() { return static_cast<int>(towerNames.size()); }

const UIUnit* HandBookTunables::getUnit(const std::string& name) { return findUnit<UIUnit>(name); }

const UIEnemy* HandBookTunables::getEnemy(int index) { return unitAt<UIEnemy>(enemyNames, index); }

const UITower* HandBookTunables::getTower(int index) { return unitAt<UITower>(towerNames, index); }

std::string HandBookTunables::getUnitName(const std::string& name) { return units.contains(name) ? name : ""; }

bool HandBookTunables::isEnemyUnlock(int index) {
    const UIEnemy* enemy = getEnemy(index);
    return enemy && enemy->getIsUnlock();
}

bool HandBookTunables::isEnemyUnlock(const std::string& name) {
    const UIEnemy* enemy = findUnit<UIEnemy>(name);
    return enemy && enemy->getIsUnlock();
}

void HandBookTunables::saveEnemyUnlock(const std::string& name) {
    UIEnemy* enemy = findUnit<UIEnemy>(name);
    if (!enemy) return;
    KslPrefs::setUnitUnlock(name);
    enemy->setIsUnlock(true);
    sort();
}

void HandBookTunables::saveEnemyUnlock(int index) {
    const UIEnemy* enemy = getEnemy(index);
    if (!enemy) return;
    // The name passed on lives in the record, not in the list, so the sort cannot disturb it.
    // Afterwards the index may stand for another enemy.
    saveEnemyUnlock(enemy->getName());
    KslPrefs::flush();
}

void HandBookTunables::sort() {
    // Stability puts a newly met enemy right behind those met before: from A, B met and C, D
    // unmet, meeting D gives A, B, D, C.
    std::ranges::stable_partition(enemyNames, [](const std::string& name) { return isEnemyUnlock(name); });
}
