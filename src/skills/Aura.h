#pragma once

#include <vector>

#include "skills/AreaBuffer.h"

/// An area that knows who is inside it, and tells its kind when a unit enters, while it stays and when it leaves.
class Aura : public AreaBuffer {
public:
    using AreaBuffer::AreaBuffer;

    void triggle(float dt) override;
    /// Every unit still inside leaves.
    void lastTick() override;

protected:
    /// The range of the timed auras until their maker sets one.
    static constexpr float kDefaultRange = 45;

    virtual void findUnitsInRange(std::vector<Unit*>& /*units*/) {}
    virtual void unitEnter(Unit&) {}
    virtual void unitExit(Unit&) {}
    virtual void unitTick(Unit&, float /*dt*/) {}

private:
    void dismiss(const std::vector<int>& ids);

    std::vector<int> unitIds_; // in order of entry
};
