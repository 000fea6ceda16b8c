/*
 * Reports damage reduction as a negative Weakened share and shows it by a mark, set in firstTick
 * and removed in lastTick. Each shield class has its own mark, so ending one leaves the other's
 * picture alone.
 */
#include "skills/buffers/Shield.h"

#include "skills/Moves.h"

float Shield::getStackableValue(StackableType type) const {
    // A 30 percent shield yields -0.3.
    return isValid() && type == StackableType::Weakened ? -shieldPercent_ / 100 : 0;
}

void Shield::firstTick() {
    Role* role = livingRole();
    if (!role) return;
    auto bubble = Effect("shield").marking(*role, Mark::Shield, bubbleCenter(*role), 21);
    if (bubble.fitWidth(role->getBound().size.width).loop()) corvane::playEffect("skill_defenseShield");
}

void Shield::lastTick() { removeMark(shownRole(), Mark::Shield); }

void PVPShield::firstTick() {
    Role* role = livingRole();
    if (!role) return;
    // Width 30 gives class 2 and scale 1.4; width 60 gives class 3, capped at 2.8, so 1.96.
    const int sizeClass = static_cast<int>(role->getBound().size.width) / 25 + 1;
    Effect ring("spine/ui_battle/json/shield_small.json", "spine/ui_battle.atlas", "animation");
    ring.marking(*role, Mark::PVPShield, role->getLocalFootPoint(), -2).scaled(std::min<float>(sizeClass, 2.8f) * 0.7f);
    if (ring.loop()) corvane::playEffect("skill_defenseShield");
}

void PVPShield::lastTick() { removeMark(shownRole(), Mark::PVPShield); }
