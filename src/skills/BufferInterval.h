#pragma once

#include "skills/Buffer.h"

class Role;
class Unit;

/// A buffer that lasts for a time. It does its work in firstTick(), on its first frame in the controller, and undoes it
/// in lastTick(), when its time is up or it was made invalid; the latter may come without the former.
class BufferInterval : public Buffer {
public:
    /// Longer than any battle.
    static constexpr float kEndless = 4294967296.0f;

    explicit BufferInterval(BufferUniqueType unique = BufferUniqueType::None, float duration = 0);
    void init(const PropertyMap& properties) override;
    /// A duration of 0 lasts one frame beyond the first.
    bool initWithDuration(float duration);

    void startWithTarget(int unitId) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return elapsed_ >= duration_; }
    /// Starts over, with the longer of the two durations.
    bool refrehBuffer(Buffer* newcomer) override;

    virtual void firstTick() {}
    virtual void lastTick() {}

    float getDuration() const { return duration_; }
    /// False, and no time at all, for a duration that is not positive.
    bool setDuration(float duration);
    float getElapsed() const { return elapsed_; }
    void setElapsed(float elapsed) { elapsed_ = elapsed; }
    float getTimeLeft() const { return duration_ - elapsed_; }

protected:
    /// The target, while it is on the screen; the living ones also ask that it is not dead.
    Unit* shownUnit() const;
    Role* shownRole() const;
    Unit* livingUnit() const;
    Role* livingRole() const;

    float duration_ = 0;
    float elapsed_ = 0;
    bool firstTickPending_ = false;
};
