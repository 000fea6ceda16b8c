/*
 * Moves the clocks of cooling spells on by the time passed.
 */
#include "hud/HUDInfo.h"

#include <algorithm>

void HUDInfo::update(float dt) {
    for (Spell spell : kSpells) {
        // A clock already past a shortened cooldown is left as it is.
        if (!hasCooledDown(spell)) clocks_[spell] = std::min(clocks_[spell] + dt, cooldowns_[spell]);
    }
}
