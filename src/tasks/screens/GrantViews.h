#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

struct Grant;

/// The small icon of a grant, as a list shows it.
void addGrantIcon(engine::Node* parent, const Grant& grant, engine::Vec2 position, float crystalScale);
/// Floats what a claim has paid over the running scene, if it paid anything.
void floatGrant(const Grant& grant);
