#pragma once

#include "skills/Skill.h"
#include "skills/Targets.h"
#include "worldboss/WDBoss.h"

/// A skill that only the world boss can use.
class WDBossSkill : public Skill {
protected:
    WDBoss* boss() const { return WDBoss::find(getTarget()); }
    /// The boss, while it has nothing else to do and may use skills.
    WDBoss* readyBoss() const {
        WDBoss* caster = boss();
        return isAtLeisure(caster) && caster->getCanUseSkill() ? caster : nullptr;
    }
    /// Lets the first firing come after half a cooldown.
    void startHalfReady() { setElapsed(getCoolDownTmp() / 2); }
};
