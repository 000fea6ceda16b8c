#pragma once

#include "worldboss/WDBossRecords.h"

/// Counts the damage dealt to the boss on this device until the server has it. Damage is whatever the boss's health
/// has fallen below the baseline; each point of it is in one place only, here or in one request.
class BossDamageLedger {
public:
    BossDamageLedger();

    const WDBossParts& getBaseline() const { return hpsLeftBefore; }
    void setBaseline(const WDBossParts& health) { hpsLeftBefore = health; }
    const WDBossParts& getUnsent() const { return damagesNotSubmit_; }

    /// Books what the boss has lost since the baseline, which moves to its present health.
    void measure(const WDBossParts& health);
    /// Hands the booked damage over, to be sent or dropped.
    WDBossParts take();

private:
    WDBossParts hpsLeftBefore;
    WDBossParts damagesNotSubmit_;
};
