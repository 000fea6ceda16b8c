#pragma once

// What nearly every source file of a game needs. Headers include only the single files they use.

#include "engine/Forward.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/Menu.h"
