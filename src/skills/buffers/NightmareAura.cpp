/*
 * Speeds up enemies on entry in three ways and undoes two of them on exit. The SpeedModify is not
 * taken off here, as it gets the aura's own remaining time.
 */
#include "skills/buffers/NightmareAura.h"

#include "skills/Moves.h"
#include "skills/buffers/SpeedBuffers.h"

void NightmareAura::firstTick() { gaze_ = Effect("night_gaze").at(getPos(), kAboveAllZ).open(); }

void NightmareAura::findUnitsInRange(std::vector<Unit*>& units) {
    for (Enemy* enemy : allEnemies()) units.push_back(enemy);
}

void NightmareAura::unitEnter(Unit& unit) {
    if (unit.isDead()) return;
    SpeedModify::create(getTimeLeft(), speedUpPT_)->applyTo(unit.getID());
    unit.setAttackSpeedUpFactor(atkSpeedUpPT_ / 100);
    // Must mirror the halving in unitExit: 40 becomes 80, then 40 again.
    unit.setOriginSpeed(unit.getOriginSpeed() * 2);
}

void NightmareAura::unitExit(Unit& unit) {
    if (unit.isDead()) return;
    unit.setAttackSpeedUpFactor(0);
    unit.setOriginSpeed(unit.getOriginSpeed() / 2);
}

void NightmareAura::lastTick() {
    gaze_.close();
    Aura::lastTick();
}
