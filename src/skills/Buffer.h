#pragma once

#include "battle/UnitTypes.h"
#include "engine/core/Ref.h"
#include "framework/PropertyMap.h"

/// A unit carries one live buffer of each type: a second one only refreshes the first.
enum class BufferUniqueType {
    Poision = 0,
    RecoverHP = 1,
    Hiding = 2,
    SlowDown = 3,      // also Maim
    CloudSlowDown = 5, // ends when the unit leaves the poison cloud
    Stun = 6,
    SpeedUp = 7,
    AhrimanTwine = 8,
    Shield = 9,
    Invincible = 10,
    Silence = 12,
    Freeze = 13,
    Fury = 14,
    Force = 15,
    BattleHowl = 16,
    Burn = 17,
    ExtRange = 18,
    Dizzy = 19,
    WDBossImprison = 20,
    CourageAura = 21,
    HeroFuryAura = 22,
    TowerAura = 23, // ExpAura and MagicResonanceAura
    GroupHealAura = 25,
    Imprison = 26,
    Attack = 27,
    AttackSpeed = 28,
    None = 29, // never merges
};

/// The factors of a unit that are folded from all its buffers.
enum class StackableType { SpeedModify = 0, Weakened = 1 };

/// A status effect on one unit or on a place of the map. The battle's BufferController holds and steps it.
class Buffer : public engine::Ref {
public:
    explicit Buffer(BufferUniqueType unique = BufferUniqueType::None);
    virtual void init(const PropertyMap&) {}

    /// Starts the buffer on that unit and hands it to the battle's controller.
    void applyTo(int unitId, PVPFaction side = PVPFaction::None);
    void placeOnMap(PVPFaction side = PVPFaction::None) { applyTo(kNoUnit, side); }

    virtual void startWithTarget(int unitId);
    virtual void step(float /*dt*/) {}
    virtual void stop() { valid_ = false; }
    virtual bool isDone() const { return true; }
    /// Takes in a newcomer of the same unique type. True when the newcomer was to last longer.
    virtual bool refrehBuffer(Buffer* /*newcomer*/) { return false; }
    virtual float getStackableValue(StackableType) const { return 0; }

    bool isValid() const { return valid_; }
    /// The controller stops and drops an invalid buffer in its next pass.
    void setValid(bool valid) { valid_ = valid; }
    bool isLive() const { return isValid() && !isDone(); }

    int getID() const { return id_; }
    BufferUniqueType getUnique() const { return unique_; }
    void setUnique(BufferUniqueType unique) { unique_ = unique; }
    int getTarget() const { return target_; }
    void setTarget(int target) { target_ = target; }
    AoeDamageType getDamageType() const { return damageType_; }
    void setDamageType(AoeDamageType damageType) { damageType_ = damageType; }
    PVPFaction getpvpFT() const { return side_; }
    void setpvpFT(PVPFaction side) { side_ = side; }

private:
    int id_;
    bool valid_ = false;
    BufferUniqueType unique_;
    int target_ = kNoUnit;
    AoeDamageType damageType_ = AoeDamageType::Enemies;
    PVPFaction side_ = PVPFaction::None; // the maker's
};
