/*
 * Turns successive health readings into damage per part: measure adds each fall and moves the
 * baseline, and take empties the books as it reads them.
 */
#include "worldboss/BossDamageLedger.h"

#include "engine/core/Log.h"

BossDamageLedger::BossDamageLedger() { hpsLeftBefore.fill(std::numeric_limits<int>::max()); }

void BossDamageLedger::measure(const WDBossParts& health) {
    // A part that rose from 50 to 60 books -10.
    for (std::size_t part = 0; part < health.size(); ++part)
        damagesNotSubmit_[part] += hpsLeftBefore[part] - health[part];
    hpsLeftBefore = health;
}

WDBossParts BossDamageLedger::take() {
    WDBossParts damage = std::exchange(damagesNotSubmit_, {});
    const auto isNegative = [](long amount) { return amount < 0; };
    if (std::ranges::any_of(damage, isNegative)) engine::log("submit damage < 0 BUG");
    std::ranges::replace_if(damage, isNegative, 0L);
    return damage;
}
