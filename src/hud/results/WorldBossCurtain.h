#pragma once

#include <string>

#include "engine/Forward.h"

/// Ends a world-boss battle: darkens the scene under a last word, reports the result, and returns to the mode's map
/// at a touch or after a while.
void lowerWorldBossCurtain(engine::Node& scene, const std::string& textKey, bool won);
