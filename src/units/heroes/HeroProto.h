#pragma once

#include <limits>

#include "battle/RoleProto.h"

/// What the hero data file says of one kind of hero, soldier or summon. The base values are those of level 1; a name
/// that ends in PL is the change per level.
struct HeroProto : RoleProto {
    /// Reads an "h" element. A null element changes nothing.
    void load(const xml::Element& element);
    /// The time between two attacks at that level.
    float attackIntervalAt(int level) const;

    int maxLevel = std::numeric_limits<int>::max();
    int extExpRange = 0; ///< from equipment
    float expPL = -1;
    float hpPL = 0;
    float baseAttackPL = 0;
    float rebornCdPL = 0;
    float attackIntervalPL = 0;
    float minRebornCd = 0;
    float minAttackInterval = 0.2f;
};
