/*
 * Declares a timed debuff and the aura that spreads it. The aura keeps its own percentage and
 * duration and builds a new debuff from them for a unit that enters or leaves. When a newcomer
 * refreshes a running twine, the higher percentage is kept.
 */
#pragma once

#include "skills/Aura.h"
#include "skills/Effect.h"

/// Marks a role and raises the damage it takes by a percentage.
class AhrimanTwine final : public BufferInterval {
public:
    static AhrimanTwine* create(float duration, float weakenedPercent) {
        return engine::make<AhrimanTwine>(duration, weakenedPercent);
    }
    AhrimanTwine(float duration, float weakenedPercent)
        : BufferInterval(BufferUniqueType::AhrimanTwine, duration), weakenedPercent_(weakenedPercent) {}

    void firstTick() override;
    void lastTick() override;
    bool refrehBuffer(Buffer* newcomer) override;
    float getStackableValue(StackableType type) const override;

    float getWeakenedPercent() const { return weakenedPercent_; }
    void setWeakenedPercent(float weakenedPercent) { weakenedPercent_ = weakenedPercent; }

private:
    float weakenedPercent_ = 0;
};

/// A cursed circle that twines each enemy as it enters and again as it leaves.
class AhrimanTwineAura final : public Aura {
public:
    void firstTick() override;
    void lastTick() override;

    float getWeakenedPercent() const { return weakenedPercent_; }
    // Changes only the twines handed out afterwards, since each gets its own copy of the
    // percentage at creation.
    void setWeakenedPercent(float weakenedPercent) { weakenedPercent_ = weakenedPercent; }
    float getBufferDuration() const { return bufferDuration_; }
    void setBufferDuration(float bufferDuration) { bufferDuration_ = bufferDuration; }

private:
    void findUnitsInRange(std::vector<Unit*>& units) override;
    void unitEnter(Unit& unit) override;
    // Leaving hands out a twine of full duration as well, so the curse outlasts the stay in the
    // circle.
    void unitExit(Unit& unit) override { unitEnter(unit); }

    Effect lower_;
    Effect upper_;
    float weakenedPercent_ = 0;
    float bufferDuration_ = 0;
};
