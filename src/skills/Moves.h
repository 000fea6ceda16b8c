#pragma once

// What the source file of nearly every skill and buffer kind needs.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "skills/Description.h"
#include "skills/Dice.h"
#include "skills/Effect.h"
#include "skills/Targets.h"
