/*
 * Runs the twine's mark and damage bonus, and the aura that hands the twine to enemies not of its
 * own side, drawn as two layers that fade out at its end.
 */
#include "skills/buffers/AhrimanTwine.h"

#include "framework/DebugDraw.h"
#include "skills/Moves.h"

void AhrimanTwine::firstTick() { ensureMark(livingRole(), Mark::Twine, EffectAdapter::addAhrimanTwineEffect); }

void AhrimanTwine::lastTick() { removeMark(shownRole(), Mark::Twine); }

bool AhrimanTwine::refrehBuffer(Buffer* newcomer) {
    // A weaker newcomer doesn't lower the bonus: 30 refreshed by 20 stays 30, and 20 refreshed by
    // 30 becomes 30.
    if (const auto* twine = dynamic_cast<AhrimanTwine*>(newcomer))
        weakenedPercent_ = std::max(weakenedPercent_, twine->weakenedPercent_);
    return BufferInterval::refrehBuffer(newcomer);
}

float AhrimanTwine::getStackableValue(StackableType type) const {
    // A percentage of 25 yields 0.25; an invalid buffer or another type yields 0.
    return isValid() && type == StackableType::Weakened ? weakenedPercent_ / 100 : 0;
}

void AhrimanTwineAura::firstTick() {
    lower_ = Effect("soulwound_down").at(getPos(), kGroundZ).fitWidth(getRange() * artScale()).open();
    drawAutoRemoveEllipseOnLayer(getPos(), getRange(), 3);
    upper_ = Effect("magic_portal_in_up").at(getPos(), kEffectZ).fitPortalRange(getRange()).open();
}

void AhrimanTwineAura::findUnitsInRange(std::vector<Unit*>& units) {
    append(units, enemiesAround(getPos(), getRange(), Hidden::Included, getpvpFT()));
}

void AhrimanTwineAura::unitEnter(Unit& unit) {
    AhrimanTwine::create(bufferDuration_, weakenedPercent_)->applyTo(unit.getID(), getpvpFT());
}

void AhrimanTwineAura::lastTick() {
    Aura::lastTick();
    lower_.fadeAway(0.35f);
    upper_.fadeAway(0.35f);
}
