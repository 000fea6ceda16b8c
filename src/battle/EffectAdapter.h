#pragma once

#include "engine/Forward.h"

class Role;
class Unit;

/// The short visual effects that tell the player what happens to a unit, each sized to the unit's body. A null unit,
/// or an effect that the animation table lacks, shows nothing.
class EffectAdapter {
public:
    /// Tags of effects on a unit's node. The lasting ones stay until they are removed by their tag.
    static constexpr int kSpeedDownTag = 1;
    static constexpr int kSpeedUpTag = 3;
    static constexpr int kTwineTag = 25;
    static constexpr int kHealTag = 31;
    static constexpr int kBurnTag = 33;
    static constexpr int kHurtTag = 37;
    static constexpr int kDizzyTag = 39;

    static void addDeathBodyExplosionEffect(const Role* enemy);
    static void addDeathBodyExplosion_AirEffect(const Role* enemy);
    static void addDeathDisappearEffect(const Role* enemy);
    static void addEnemyEscapedEffect(const Role* enemy);

    static void addMaimEffect(const Role* role);
    static void addLifeRecoverEffect(const Role* role);
    static void addUnitHurtEffect(const Unit* unit);
    static void addUnitHitEffect(const Role* role, int attackerId);

    static void addBurnEffect(const Role* role);
    static void addSpeedUpEffect(const Role* role);
    static void addSpeedDownEffect(const Role* role);
    static void addAhrimanTwineEffect(const Role* role);
    static engine::Sprite* addDizzyEffect(const Unit* unit);
};
