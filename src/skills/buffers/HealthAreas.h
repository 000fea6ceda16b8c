#pragma once

#include "skills/Aura.h"
#include "skills/Effect.h"

/// An enemy healer's circle, which follows the healer and heals its fellows.
class GroupHealAura final : public Aura {
public:
    explicit GroupHealAura(float duration) : Aura(BufferUniqueType::GroupHealAura, duration) {}

    void firstTick() override;
    void step(float dt) override;
    void lastTick() override;

    float getPointPerSecond() const { return pointPerSecond_; }
    void setPointPerSecond(float pointPerSecond) { pointPerSecond_ = pointPerSecond; }

private:
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitTick(Unit& unit, float dt) override;

    Effect circle_;
    float pointPerSecond_ = 0;
};

/// A circle that follows a hero and heals the other heroes of its side.
class LifeAura final : public Aura {
public:
    static LifeAura* create(float duration, float interval) { return engine::make<LifeAura>(duration, interval); }
    LifeAura(float duration, float interval) : Aura(duration, interval) { setRange(kDefaultRange); }

    void firstTick() override;
    void step(float dt) override;
    void lastTick() override;

    float getHpPointPS() const { return hpPointPS_; }
    void setHpPointPS(float hpPointPS) { hpPointPS_ = hpPointPS; }

private:
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitTick(Unit& unit, float dt) override;

    Effect circle_;
    float hpPointPS_ = 0;
};

/// A patch of holy ground that heals the heroes standing on it.
class HolyLightArea final : public AreaBuffer {
public:
    static HolyLightArea* create(float duration, float interval) {
        return engine::make<HolyLightArea>(duration, interval);
    }
    HolyLightArea(float duration, float interval) : AreaBuffer(duration, interval) {}

    void firstTick() override;
    void triggle(float dt) override;
    void lastTick() override;

    float getRecoverPointPS() const { return recoverPointPS_; }
    void setRecoverPointPS(float recoverPointPS) { recoverPointPS_ = recoverPointPS; }

private:
    Effect upper_;
    Effect lower_;
    float recoverPointPS_ = 0;
};

/// An unseen circle that stays where it was put and hurts the enemies inside.
class DamageAura final : public Aura {
public:
    explicit DamageAura(float duration) : Aura(BufferUniqueType::None, duration) {}

    float getDamagePerSecond() const { return damagePerSecond_; }
    void setDamagePerSecond(float damagePerSecond) { damagePerSecond_ = damagePerSecond; }

private:
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitTick(Unit& unit, float dt) override;

    float damagePerSecond_ = 0;
};
