/*
 * Uses the numeric value of a Mark as the child tag on a unit's node, so that an effect can be
 * found, removed or kept single without a stored pointer to it.
 */
#include "skills/StatusMarks.h"

#include "battle/Role.h"
#include "engine/scene/Node.h"

using namespace engine;

Node* findMark(const Unit& unit, Mark mark) {
    return unit.getNode() ? unit.getNode()->getChildByTag(static_cast<int>(mark)) : nullptr;
}

void removeMark(const Unit* unit, Mark mark) {
    if (unit && unit->getNode()) unit->getNode()->removeChildByTag(static_cast<int>(mark));
}

void ensureMark(const Role* role, Mark mark, void (*add)(const Role*)) {
    if (role && !findMark(*role, mark)) add(role);
}

Vec2 aboveHead(const Unit& unit) { return unit.getLocalStrikePoint() + Vec2(0, unit.getBound().size.height / 2 + 15); }

Vec2 bubbleCenter(const Unit& unit) {
    // A Fire_bat 80 high has its bubble 20 above the strike point.
    const float lift = unit.getName() == "Fire_bat" ? 0.25f * unit.getBound().size.height : 0;
    return unit.getLocalStrikePoint() + Vec2(0, lift);
}
