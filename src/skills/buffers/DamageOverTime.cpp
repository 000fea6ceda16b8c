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
    const auto* burn = dynamic_cast<Burn*>(newcomer);
    if (!burn) return DamageOverTime::refrehBuffer(newcomer);
    const bool hurts = getDamagePerSecond() > 0;
    const bool newcomerHurts = burn->getDamagePerSecond() > 0;
    if (hurts != newcomerHurts) {
        // Flames that only show lend no time to a fire that hurts: the fire keeps its own time, started again, and
        // the burning ground lights the flames again once it is out.
        if (newcomerHurts) {
            setDamagePerSecond(burn->getDamagePerSecond());
            duration_ = burn->getDuration();
        }
        elapsed_ = 0;
        return newcomerHurts;
    }
    setDamagePerSecond(std::max(getDamagePerSecond(), burn->getDamagePerSecond()));
    return DamageOverTime::refrehBuffer(newcomer);
}

void Burn::firstTick() { ensureMark(livingRole(), Mark::Burning, EffectAdapter::addBurnEffect); }

void Burn::triggle(float dt) { hurtTarget(dt, HurtBy::None); }

void Burn::lastTick() { removeMark(shownRole(), Mark::Burning); }

void Poision::triggle(float dt) { hurtTarget(dt, HurtBy::Poison); }
