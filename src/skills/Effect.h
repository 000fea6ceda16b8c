#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class Unit;

/// A skeleton effect of the animation table, running on the battle clock. An effect that the table lacks is empty, and
/// every call on an empty effect does nothing, so a look is one chain without tests:
///
///     Effect("stormhammer_up").at(point, kAboveUnits).mirrored(flipped).playOnce();
class Effect {
public:
    Effect();
    explicit Effect(const std::string& name);
    ~Effect();

private:
    engine::RefPtr<engine::Node> node_;
};
