#include "skills/buffers/DamageOverTime.h"

#include <algorithm>

#include "battle/Role.h"
#include "skills/StatusMarks.h"

void DamageOverTime::hurtTarget(float dt, HurtBy source) {
    Role* role = livingRole();
    setValid(role);
    if (role) role->hurt(dt * damagePerSecond_, HurtType::Piercing, source);
}

bool Burn::refrehBuffer(Buffer* newcomer) {
    if (const auto* burn = dynamic_cast<Burn*>(newcomer))
        setDamagePerSecond(std::max(getDamagePerSecond(), burn->getDamagePerSecond()));
    return DamageOverTime::refrehBuffer(newcomer);
}

void Burn::firstTick() { ensureMark(livingRole(), Mark::Burning, EffectAdapter::addBurnEffect); }

void Burn::triggle(float dt) { hurtTarget(dt, HurtBy::None); }

void Burn::lastTick() { removeMark(shownRole(), Mark::Burning); }

void Poision::triggle(float dt) { hurtTarget(dt, HurtBy::Poison); }
