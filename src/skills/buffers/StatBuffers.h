#pragma once

#include <functional>
#include <optional>

#include "skills/BufferInterval.h"

/// Changes one of a unit's own values by some strength and puts it back exactly. A refresh keeps the greater strength.
class StatBuffer : public BufferInterval {
public:
    /// Runs `rebuild`, which gives the unit new values of its own (an upgrade, a level-up), underneath its stat
    /// buffers.
    static void beneath(Unit& unit, const std::function<void()>& rebuild);

    void firstTick() override;
    void lastTick() override;
    bool refrehBuffer(Buffer* newcomer) override;

protected:
    StatBuffer(BufferUniqueType unique, float duration, float strength)
        : BufferInterval(unique, duration), strength_(strength) {}

    virtual bool suits(Unit& unit) const;
    virtual void apply(Unit& unit) = 0;
    virtual void takeBack(Unit& unit) = 0;

    float strength_;

private:
    bool applied_ = false;
};

/// Raises a tower's base attack by a percentage.
class AttackBuffer final : public StatBuffer {
public:
    static AttackBuffer* create(float duration, float percent) { return engine::make<AttackBuffer>(duration, percent); }
    AttackBuffer(float duration, float percent) : StatBuffer(BufferUniqueType::Attack, duration, percent) {}

    float getExtAttackPt() const { return strength_; }
    void setExtAttackPt(float percent) { strength_ = percent; }

private:
    void apply(Unit& unit) override;
    void takeBack(Unit& unit) override;

    float ownAttack_ = 0;
};

/// Makes a tower shoot a percentage more often by cutting its base attack interval.
class AttackSpeedBuffer final : public StatBuffer {
public:
    static AttackSpeedBuffer* create(float duration, float percent) {
        return engine::make<AttackSpeedBuffer>(duration, percent);
    }
    AttackSpeedBuffer(float duration, float percent) : StatBuffer(BufferUniqueType::AttackSpeed, duration, percent) {}

    float getExtAttackSpeedPt() const { return strength_; }
    void setExtAttackSpeedPt(float percent) { strength_ = percent; }

private:
    void apply(Unit& unit) override;
    void takeBack(Unit& unit) override;

    float ownInterval_ = 0;
};

/// Raises a tower's attack enhancement factor.
class ForceBuffer final : public StatBuffer {
public:
    static ForceBuffer* create(float duration, float percent) { return engine::make<ForceBuffer>(duration, percent); }
    ForceBuffer(float duration, float percent) : StatBuffer(BufferUniqueType::Force, duration, percent) {}

    float getPercent() const { return strength_; }
    void setPercent(float percent) { strength_ = percent; }

private:
    void apply(Unit& unit) override;
    void takeBack(Unit& unit) override;

    float given_ = 0;
    bool marked_ = false; // an aura may have put the same mark there first
};

/// Sets the attack speed-up factor of a tower or a flying fort.
class FuryBuffer final : public StatBuffer {
public:
    static FuryBuffer* create(float duration, float percent) { return engine::make<FuryBuffer>(duration, percent); }
    FuryBuffer(float duration, float percent) : StatBuffer(BufferUniqueType::Fury, duration, percent) {}

    float getPercent() const { return strength_; }
    void setPercent(float percent) { strength_ = percent; }

private:
    bool suits(Unit& unit) const override;
    void apply(Unit& unit) override;
    void takeBack(Unit& unit) override;
};

/// Adds armor to a role, for as long as the role wears this buffer's mark.
class BattleHowlBuffer final : public StatBuffer {
public:
    static BattleHowlBuffer* create(float duration, float armor) {
        return engine::make<BattleHowlBuffer>(duration, armor);
    }
    BattleHowlBuffer(float duration, float armor) : StatBuffer(BufferUniqueType::BattleHowl, duration, armor) {}

    void firstTick() override;
    /// Only lengthens the howl.
    bool refrehBuffer(Buffer* newcomer) override { return BufferInterval::refrehBuffer(newcomer); }

    float getArmor() const { return strength_; }
    void setArmor(float armor) { strength_ = armor; }

private:
    bool suits(Unit& unit) const override;
    void apply(Unit& unit) override;
    void takeBack(Unit& unit) override;

    std::optional<float> ownArmor_;
};

/// Adds a share to a unit's attack enhancement factor, or takes one back, leaving no rounding error below zero.
void enhanceAttack(Unit& unit, float share);
