#pragma once

#include <string>

#include "skills/Aura.h"
#include "skills/Effect.h"

/// A fire on the ground. It hurts whoever stands in it; the burns it hands out are only for show.
class GroundFire : public AreaBuffer {
public:
    GroundFire(float duration, float interval) : AreaBuffer(duration, interval) {}

    float getDamagePerSecond() const { return damagePerSecond_; }
    void setDamagePerSecond(float damagePerSecond) { damagePerSecond_ = damagePerSecond; }
    AoeDamageType getAoeDamageType() const { return getDamageType(); }
    void setAoeDamageType(AoeDamageType type) { setDamageType(type); }

protected:
    Effect fire_;

private:
    float damagePerSecond_ = 0;
};

/// Burning ground, left by fire rain and fire bombs.
class BurnArea final : public GroundFire {
public:
    static BurnArea* create(float duration, float interval) { return engine::make<BurnArea>(duration, interval); }
    using GroundFire::GroundFire;

    void firstTick() override;
    void triggle(float dt) override;
    void lastTick() override;

    const std::string& getEffectName() const { return effectName_; }
    void setEffectName(const std::string& effectName) { effectName_ = effectName; }

private:
    std::string effectName_;
};

/// A patch of a dragon's fire, which can hurt only enemies.
class Flame final : public GroundFire {
public:
    static Flame* create(float duration, float interval) { return engine::make<Flame>(duration, interval); }
    using GroundFire::GroundFire;

    void firstTick() override;
    void triggle(float dt) override;
    void lastTick() override;
};

/// A poison cloud that hurts and slows. An enemy shakes the slow off on leaving; a hero keeps it for the full time.
class PoisionArea final : public Aura {
public:
    static PoisionArea* create(float duration, float interval) { return engine::make<PoisionArea>(duration, interval); }
    PoisionArea(float duration, float interval) : Aura(duration, interval) { setRange(kDefaultRange); }

    void firstTick() override;
    void lastTick() override;

    float getDamagePerSecond() const { return damagePerSecond_; }
    void setDamagePerSecond(float damagePerSecond) { damagePerSecond_ = damagePerSecond; }
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

private:
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitEnter(Unit& unit) override;
    void unitExit(Unit& unit) override;
    void unitTick(Unit& unit, float dt) override;

    Effect cloud_;
    float damagePerSecond_ = 0;
    float percent_ = 0; // of speed lost
};
