#pragma once

#include "skills/AreaBuffer.h"

/// Hurts one role at every tick, through its armor, until the role dies or the time is up.
class DamageOverTime : public AreaBuffer {
public:
    float getDamagePerSecond() const { return damagePerSecond_; }
    void setDamagePerSecond(float damagePerSecond) { damagePerSecond_ = damagePerSecond; }

protected:
    DamageOverTime(BufferUniqueType unique, float duration, float damagePerSecond)
        : AreaBuffer(unique, duration), damagePerSecond_(damagePerSecond) {}

    void hurtTarget(float dt, HurtBy source);

private:
    float damagePerSecond_ = 0;
};

/// Sets a role on fire. A burn of no damage only shows the flames, while the role stands in burning ground.
class Burn final : public DamageOverTime {
public:
    static Burn* create(float duration, float damagePerSecond) { return engine::make<Burn>(duration, damagePerSecond); }
    Burn(float duration, float damagePerSecond) : DamageOverTime(BufferUniqueType::Burn, duration, damagePerSecond) {}

    /// Keeps the fiercer of two fires and the longer of their times, and starts the time again. Flames that only
    /// show never put out a fire that hurts and lend it none of their time, though each of them starts its time
    /// again: a role that stands in a dragon's flame, which lights it every tick, burns as long as it stays.
    bool refrehBuffer(Buffer* newcomer) override;
    void firstTick() override;
    void triggle(float dt) override;
    void lastTick() override;
};

/// Poisons a role, without a mark.
class Poision final : public DamageOverTime {
public:
    static Poision* create(float duration, float damagePerSecond = 0) {
        return engine::make<Poision>(duration, damagePerSecond);
    }
    Poision(float duration, float damagePerSecond)
        : DamageOverTime(BufferUniqueType::Poision, duration, damagePerSecond) {}

    void triggle(float dt) override;
};
