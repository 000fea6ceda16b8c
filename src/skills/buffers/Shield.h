#pragma once

#include "skills/BufferInterval.h"

/// Takes a percentage off the damage that a role receives.
class Shield : public BufferInterval {
public:
    static Shield* create(float duration, float shieldPercent) { return engine::make<Shield>(duration, shieldPercent); }
    Shield(float duration, float shieldPercent)
        : BufferInterval(BufferUniqueType::Shield, duration), shieldPercent_(shieldPercent) {}

    void firstTick() override;
    void lastTick() override;
    float getStackableValue(StackableType type) const override;

    float getShieldPercent() const { return shieldPercent_; }
    void setShieldPercent(float shieldPercent) { shieldPercent_ = shieldPercent; }

private:
    float shieldPercent_ = 0;
};

/// A shield drawn under the role's feet, which stacks with any other.
class PVPShield final : public Shield {
public:
    static PVPShield* create(float duration, float shieldPercent) {
        return engine::make<PVPShield>(duration, shieldPercent);
    }
    PVPShield(float duration, float shieldPercent) : Shield(duration, shieldPercent) {
        setUnique(BufferUniqueType::None);
    }

    void firstTick() override;
    void lastTick() override;
};
