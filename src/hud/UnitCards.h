#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "ui/handbook/UnitType.h"

inline constexpr engine::Size kUnitCardSize{347, 470};

/// The file of an enemy's or a hero's full-size portrait.
std::string bigPortraitOf(const std::string& name);

/// Writes the introduction of a unit on a blank card; an enemy's also enters it in the handbook. False when the tables
/// don't know the unit.
bool fillUnitCard(engine::Node* card, const std::string& name, UnitType type);
