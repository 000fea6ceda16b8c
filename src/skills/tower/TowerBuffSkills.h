#pragma once

#include "skills/AreaBuffSkill.h"

/// A fighting role drives itself and the shooting towers around it into a fury.
class FurySkill final : public AreaBuffSkill {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;
};

/// A burst of energy that raises the attack of the shooting towers around.
class ForceSkill final : public AreaBuffSkill {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;
};
