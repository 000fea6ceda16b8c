#pragma once

#include "skills/BufferInterval.h"

/// Repeats a timed buffer for as long as that stays valid. Its first tick opens every cycle; its last runs only once.
class LastForever final : public BufferInterval {
public:
    static LastForever* create(BufferInterval* inner) { return engine::make<LastForever>(inner); }
    explicit LastForever(BufferInterval* inner) : inner_(inner) {}

    void startWithTarget(int unitId) override;
    void step(float dt) override;
    bool isDone() const override { return !isValid(); }
    void firstTick() override { inner_->firstTick(); }
    void lastTick() override { inner_->lastTick(); }

private:
    engine::RefPtr<BufferInterval> inner_;
};
