#pragma once

#include <vector>

#include "battle/UnitTypes.h"
#include "engine/Forward.h"
#include "engine/core/Geometry.h"

class Enemy;

/// An area blow that is weaker towards its rim. It finds hidden units too. A plain value, so it can wait in a delayed
/// action after its projectile is gone.
struct Blast {
    /// Hurts the units of the sides it is meant for, and gives the enemies among them.
    std::vector<Enemy*> deal() const;
    float damageAt(engine::Vec2 point) const;

    engine::Vec2 center = {};
    float radius = 0;
    float damage = 0;
    /// The share of the radius that takes the full damage, and the share of the damage that the rest takes.
    float coreShare = 1;
    float rimDamageShare = 1;
    HurtType type = HurtType::Plain;
    /// For the blows on enemies only.
    HurtBy by = HurtBy::None;
    AoeDamageType sides = AoeDamageType::Enemies;
    /// The arena side that is spared.
    PVPFaction ownSide = PVPFaction::None;
    bool sparesOwnEnemies = true;
};

/// From a bomb's burst to its blast.
inline constexpr float kBlastDelay = 0.1f;

/// Scorches the ground for a few seconds. With a blast step, the mark appears after the blast delay and runs the step.
void leaveScorchMark(engine::Vec2 point, float scale, engine::Action* blastStep = nullptr);
