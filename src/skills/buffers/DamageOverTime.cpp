#include "skills/buffers/DamageOverTime.h"

#include "battle/Role.h"
#include "skills/StatusMarks.h"

void DamageOverTime::hurtTarget(float dt, HurtBy source) {
    Role* role = livingRole();
    setValid(role);
    if (role) role->hurt(dt * damagePerSecond_, HurtType::Piercing, source);
}

bool Burn::refrehBuffer(Buffer* newcomer) {
    const auto* burn = dynamic_cast<Burn*>(newcomer);
    if (!burn || burn->getDamagePerSecond() <= getDamagePerSecond()) return DamageOverTime::refrehBuffer(newcomer);
    // The fiercer fire takes over for its own time: flames that only show lend it none of theirs, and the burning
    // ground lights them again once it is out.
    setDamagePerSecond(burn->getDamagePerSecond());
    duration_ = burn->getDuration();
    elapsed_ = 0;
    return true;
}

void Burn::firstTick() { ensureMark(livingRole(), Mark::Burning, EffectAdapter::addBurnEffect); }

void Burn::triggle(float dt) { hurtTarget(dt, HurtBy::None); }

void Burn::lastTick() { removeMark(shownRole(), Mark::Burning); }

void Poision::triggle(float dt) { hurtTarget(dt, HurtBy::Poison); }
