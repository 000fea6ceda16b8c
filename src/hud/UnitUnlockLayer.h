#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/handbook/UnitType.h"

/// The popup that introduces a unit in battle.
class UnitUnlockLayer : public engine::Layer {
public:
    /// Null when the card cannot be built.
    static UnitUnlockLayer* create(const std::string& name, UnitType type) { return create(name, {}, type); }
    /// Two cards side by side, unless the second name is empty.
    static UnitUnlockLayer* create(const std::string& name, const std::string& secondName, UnitType type);
};
