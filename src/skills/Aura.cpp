/*
 * Compares the units now in range with the remembered ids on each tick: leavers exit first, then
 * newcomers enter, and everyone inside gets the tick.
 */
#include "skills/Aura.h"

#include <algorithm>
#include <utility>

#include "skills/Targets.h"

void Aura::triggle(float dt) {
    std::vector<Unit*> inside;
    findUnitsInRange(inside);

    std::vector<int> leaving;
    std::erase_if(unitIds_, [&](int id) {
        const bool gone = std::ranges::find(inside, id, &Unit::getID) == inside.end();
        if (gone) leaving.push_back(id);
        return gone;
    });
    dismiss(leaving);

    for (Unit* unit : inside) {
        if (std::ranges::find(unitIds_, unit->getID()) == unitIds_.end()) {
            unitEnter(*unit);
            unitIds_.push_back(unit->getID());
        }
        unitTick(*unit, dt);
    }
}

void Aura::lastTick() { dismiss(std::exchange(unitIds_, {})); }

void Aura::dismiss(const std::vector<int>& ids) {
    for (const int id : ids) {
        // Ids are kept instead of pointers because a unit may have left the battle since; it then
        // gets no exit call.
        if (Unit* unit = battle::unit(id)) unitExit(*unit);
    }
}
