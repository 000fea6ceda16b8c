#pragma once

#include "battle/UnitTypes.h"
#include "engine/Forward.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class Enemy;
class Unit;

enum class WoodDrop {
    Stolen,     // logs pop up over the enemy's head
    Transmuted, // the enemy itself turns to wood
};

/// Shows the amount over the enemy and flies the wood to the counter, which gets it on arrival. In the arena, where
/// there is no wood, the enemy dies instead.
void dropWood(WoodDrop kind, Enemy& victim, float amount, PVPFaction side = PVPFaction::None);
/// Only the look of crystals that an enemy drops.
void showCrystalDrop(const Enemy& victim, int amount);

/// A "+amount" that rises from the unit's head and fades, on a layer that may be null.
void showGain(const Unit& unit, int amount, engine::Color3 color, engine::Node* layer);
/// The same from a point of the layer.
void showGain(engine::Vec2 point, int amount, engine::Color3 color, engine::Node* layer, int z);
