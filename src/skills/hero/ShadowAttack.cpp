/*
 * Hits all enemies that are not hidden, at any distance. The trigger fixes the damage, but the
 * targets are gathered only when the cast takes effect, so enemies that have appeared since are
 * struck too.
 */
#include "skills/hero/ShadowAttack.h"

#include "skills/Moves.h"

namespace {

std::vector<Enemy*> enemiesInSight(const Unit& unit) {
    return enemiesAround(unit.getPosition(), kAnyDistance, Hidden::Skipped, unit.getpvpFT());
}

} // namespace

void ShadowAttack::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePT_ = properties.getFloat("damagePT", 1);
}

bool ShadowAttack::shouldAutoTriggle() {
    const Unit* unit = alive(ableOwner());
    return unit && !enemiesInSight(*unit).empty();
}

void ShadowAttack::trigger() {
    Unit* unit = alive(owner());
    if (!unit) return;
    // A damagePT_ of 150 and a base attack of 20 give 30 for each enemy.
    cast(*unit, [damage = damagePT_ / 100 * unit->getBaseAttack()](Unit& caster) {
        for (Enemy* enemy : enemiesInSight(caster)) strike(*enemy, damage);
    });
}

std::string ShadowAttack::getDesc() const { return describe({{"damagePT", damagePT_}}); }
