#pragma once

#include "skills/BufferInterval.h"

/// Adds a percentage to its target's speed, or takes one off, for as long as it is valid.
class SpeedBuffer : public BufferInterval {
public:
    float getStackableValue(StackableType type) const override;

    float getPercent() const { return percent_; }
    virtual void setPercent(float percent) { percent_ = percent; }

protected:
    enum Direction { kSlower = -1, kFaster = 1 };

    SpeedBuffer(BufferUniqueType unique, float duration, Direction direction, float percent)
        : BufferInterval(unique, duration), direction_(direction), percent_(percent) {}

private:
    Direction direction_;
    float percent_;
};

/// A change of speed, either way, that shows no mark and stacks with any other.
class SpeedModify final : public SpeedBuffer {
public:
    static SpeedModify* create(float duration, float percent) { return engine::make<SpeedModify>(duration, percent); }
    SpeedModify(float duration, float percent) : SpeedBuffer(BufferUniqueType::None, duration, kFaster, percent) {}
};

/// Hastes a role and marks it.
class SpeedUp final : public SpeedBuffer {
public:
    static SpeedUp* create(float duration, float percent) { return engine::make<SpeedUp>(duration, percent); }
    SpeedUp(float duration, float percent) : SpeedBuffer(BufferUniqueType::SpeedUp, duration, kFaster, percent) {}

    void firstTick() override;
    void lastTick() override;
};

/// A stagger: a short, strong slow without a mark.
class Stun final : public SpeedBuffer {
public:
    /// How much a unit that has just come, been called or been reborn is held: all but still, for a moment.
    static constexpr float kHeldPercent = 99;

    static Stun* create(float duration, float percent) { return engine::make<Stun>(duration, percent); }
    Stun(float duration, float percent) : SpeedBuffer(BufferUniqueType::Stun, duration, kSlower, percent) {}
};

/// Slows by 0 to 100 percent. Its maker shows the effect.
class Maim : public SpeedBuffer {
public:
    static Maim* create(float duration, float percent) { return engine::make<Maim>(duration, percent); }
    Maim(float duration, float percent);

    void setPercent(float percent) final;
};

/// A maim that marks its role, unless its maker has given it another unique type.
class SlowDown final : public Maim {
public:
    static SlowDown* create(float duration, float percent) { return engine::make<SlowDown>(duration, percent); }
    using Maim::Maim;

    void firstTick() override;
    void lastTick() override;
};
