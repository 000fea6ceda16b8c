#pragma once

#include "battle/EffectAdapter.h"
#include "engine/core/Geometry.h"

/// The looped effects that buffers and auras attach to a unit's node, by their child tags. A node has at most one of
/// each.
enum class Mark {
    SlowedDown = EffectAdapter::kSpeedDownTag,
    SpedUp = EffectAdapter::kSpeedUpTag,
    Courage = 7,
    Rage = 8,
    AttackUp = 20, // of force and of magic resonance
    MagicResonance = 21,
    ExpAura = 22,
    ExtAttack = 23,
    ExtAttackSpeed = 24,
    Twine = EffectAdapter::kTwineTag,
    Shield = 26,
    Invincible = 27,
    PVPShield = 28,
    BattleHowl = 30,
    Heal = EffectAdapter::kHealTag,
    Burning = EffectAdapter::kBurnTag,
    Berserk = 34,
    Charm = 35,
    Silence = 36,
    Jail = 38,
    Dizzy = EffectAdapter::kDizzyTag,
    Ice = 40,
    TrueSight = 43,
};

/// Null when the unit has no such mark, or no node.
engine::Node* findMark(const Unit& unit, Mark mark);
/// A null unit is ignored.
void removeMark(const Unit* unit, Mark mark);
/// Has `add` put the mark on the role, unless the role is null or wears it already.
void ensureMark(const Role* role, Mark mark, void (*add)(const Role*));

/// Places on a unit's node.
engine::Vec2 aboveHead(const Unit& unit);
engine::Vec2 bubbleCenter(const Unit& unit);
