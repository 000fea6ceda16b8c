/*
 * Declares an aura that lends its enemies speed through the enter and exit hooks and shows one
 * effect of its own while it runs.
 */
#pragma once

#include "skills/Aura.h"
#include "skills/Effect.h"

/// Makes every enemy on the map walk and strike faster.
class NightmareAura final : public Aura {
public:
    static NightmareAura* create(float duration, float interval) {
        return engine::make<NightmareAura>(duration, interval);
    }
    NightmareAura(float duration, float interval) : Aura(duration, interval) { setRange(kDefaultRange); }

    void firstTick() override;
    void lastTick() override;

    float getAtkSpeedUpPT() const { return atkSpeedUpPT_; }
    void setAtkSpeedUpPT(float atkSpeedUpPT) { atkSpeedUpPT_ = atkSpeedUpPT; }
    float getSpeedUpPT() const { return speedUpPT_; }
    void setSpeedUpPT(float speedUpPT) { speedUpPT_ = speedUpPT; }

private:
    // Collects all enemies and ignores the range set in the constructor.
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitEnter(Unit& unit) override;
    void unitExit(Unit& unit) override;

    Effect gaze_;
    // In percent: 50 gives an attack speed-up factor of 0.5.
    float atkSpeedUpPT_ = 0;
    float speedUpPT_ = 0;
};
