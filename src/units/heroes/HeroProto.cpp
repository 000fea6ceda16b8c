/*
 * Fills a hero prototype from its XML element and works out the attack interval for a given level.
 */
#include "units/heroes/HeroProto.h"

#include <algorithm>

#include "framework/Xml.h"

void HeroProto::load(const xml::Element& element) {
    if (!element) return;
    loadCommon(element);
    element.read("level", level);
    element.read("rebornCd", rebornCd);
    for (const xml::Element& levels : element.children("levels")) {
        levels.read("maxLevel", maxLevel);
        levels.read("expPL", expPL);
        levels.read("hpPL", hpPL);
        levels.read("baseAttackPL", baseAttackPL);
        levels.read("rebornCdPL", rebornCdPL);
        levels.read("attackIntervalPL", attackIntervalPL);
        levels.read("minRebornCd", minRebornCd);
        levels.read("minAttackInterval", minAttackInterval);
    }
}

// With an interval of 1.0, a step of 0.1 and a floor of 0.2, level 4 gives 1.0 - 0.3 = 0.7, while
// level 10 would give 0.1 and is raised to 0.2.
float HeroProto::attackIntervalAt(int level) const {
    return std::max(attackInterval - attackIntervalPL * (level - 1), minAttackInterval);
}
