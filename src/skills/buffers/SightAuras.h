#pragma once

#include "skills/Aura.h"
#include "skills/Effect.h"

/// Follows its target and ends the hiding of every enemy that comes near.
class TrueSightAura final : public Aura {
public:
    explicit TrueSightAura(float duration) : Aura(BufferUniqueType::None, duration) {}

    void firstTick() override;
    void step(float dt) override;
    void lastTick() override;

private:
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitEnter(Unit& unit) override;

    Effect circle_;
};

/// Follows an enemy and hides its fellows, but no boss, for as long as they stay near.
class DarkShadowAura final : public Aura {
public:
    explicit DarkShadowAura(float duration) : Aura(BufferUniqueType::None, duration) {}

    void firstTick() override;
    void lastTick() override;

private:
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitEnter(Unit& unit) override;
    void unitExit(Unit& unit) override;

    Effect lower_;
    Effect upper_;
};
