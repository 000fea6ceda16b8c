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

/// Sets a role on fire.
class Burn final : public DamageOverTime {
public:
    static Burn* create(float duration, float damagePerSecond) { return engine::make<Burn>(duration, damagePerSecond); }
    Burn(float duration, float damagePerSecond) : DamageOverTime(BufferUniqueType::Burn, duration, damagePerSecond) {}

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
