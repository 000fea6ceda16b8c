#include "hud/HUDInfo.h"

#include <algorithm>

void HUDInfo::update(float dt) {
    const auto advance = [dt](float& clock, float cooldown) {
        if (clock < cooldown) clock = std::min(clock + dt, cooldown);
    };
    advance(callSoliderTime_, soliderCd_);
    advance(freezeTime_, freezeCd_);
    advance(fireRainTime_, fireRainCd_);
}
