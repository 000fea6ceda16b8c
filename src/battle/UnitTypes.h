#pragma once

/// Unit ids fall into ranges by family: towers from 0, then heroes and pets, then enemies.
inline constexpr int kNoUnit = -1;
inline constexpr int kFirstHeroId = 10000;
inline constexpr int kFirstEnemyId = 1000000;

/// An interval or countdown so long that it never runs out, and that a frame time can't change.
inline constexpr float kNever = 2147483648.0f;

/// The side a unit fights for. Outside the arena every unit is on side None.
enum class PVPFaction { None = 0, Blue = 1, Red = 2 };

enum class RoleState {
    Standing = 0,
    Born = 1,
    Walking = 2,
    Attacking = 3,
    UsingSkill = 4,
    Dizzy = 5,
    Frozen = 6,
    OutOfPlay = 7, ///< In a wormhole, rising from the ground or swallowed: neither hurt nor targeted.
    Dying = 8,
    Dead = 9,
};

/// Art faces left, so a role that faces right is drawn flipped.
enum class RoleOrientation { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

enum class RoleType { Ground = 0, Air = 1 };

enum class RoleAttackType { Melee = 0, LongRange = 1 };

enum class HurtType {
    Plain = 0,
    Piercing = 1,  ///< Ignores armour and the weakened factor.
    Bleeding = 2,  ///< Shows blood.
    Explosive = 3, ///< Blows up the body of an enemy that it kills.
    Vanishing = 4, ///< Makes a small enemy that it kills vanish.
    Weapon = 5,    ///< Can be dodged and answered with a blade; shows a spark.
};

/// What dealt a killing blow, as the achievements count it.
enum class HurtBy { None = 0, FireRain = 1, Poison = 2, SuperCannon = 3, Lightning = 4, Gunner = 5, Missile = 6 };

enum class DeathType { Normal = 0, NoRemains = 1, BodyExplosion = 2, AirExplosion = 3, Vanish = 4, Phantom = 5 };

enum class TowerState { Building = 0, Idle = 1, Attacking = 2, UsingSkill = 3, Stunned = 4, Unborn = 5 };

/// The sides that an area blow hurts. Heroes stands for soldiers and summons too.
enum class AoeDamageType { Enemies = 0, Heroes = 1, Both = 2 };

constexpr bool hitsEnemies(AoeDamageType type) { return type != AoeDamageType::Heroes; }
constexpr bool hitsHeroes(AoeDamageType type) { return type != AoeDamageType::Enemies; }

/// Whether a search that leaves out `excluded` skips a unit of `side`. Side None is never left out.
constexpr bool isExcluded(PVPFaction side, PVPFaction excluded) { return side != PVPFaction::None && side == excluded; }
