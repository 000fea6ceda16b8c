/*
 * Fills an enemy kind's figures from its data element.
 */
#include "units/enemies/EnemyProto.h"

#include "framework/Format.h"
#include "framework/Xml.h"

void EnemyProto::load(const xml::Element& element) {
    if (!element) return;
    // Cleared before loadCommon, so that anything it reads into them stands.
    hp = 0;
    baseAttack = 0;
    loadCommon(element);
    element.read("wood", wood);
    element.read("lifeCost", lifeCost);
    element.read("bossLevel", bossLevel);
}

std::string EnemyProto::desc() const {
    return corvane::format("enemyProto:%s, lifeCost=%d, wood=%d", describeFigures(), lifeCost, wood);
}
