#pragma once

#include "engine/scene/Node.h"

enum class HeroAvatarState { Idle = 0, Selected = 1 };

/// A hero's portrait on the control bar, by which the hero is selected and sent.
class HeroAvatar : public engine::Node {
public:
    void setHeroAvatarState(HeroAvatarState state);
};
