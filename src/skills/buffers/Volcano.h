#pragma once

#include "skills/BufferInterval.h"
#include "skills/Effect.h"

/// A level hazard that rains fire on fixed places of the map for the whole battle, and harder from a given wave on.
class Volcano final : public BufferInterval {
public:
    void init(const PropertyMap& properties) override;
    void firstTick() override;
    void step(float dt) override;
    void lastTick() override;
    bool isDone() const override { return false; }

    /// One eruption.
    void triggle();
    /// Draws the time to the next eruption.
    float getAttackInterval() const;

    float getDamage() const { return damage_; }
    void setDamage(float damage) { damage_ = damage; }
    float getDamagePerSecondPT() const { return damagePerSecondPT_; }
    void setDamagePerSecondPT(float damagePerSecondPT) { damagePerSecondPT_ = damagePerSecondPT; }
    float getBurnDuration() const { return burnDuration_; }
    void setBurnDuration(float burnDuration) { burnDuration_ = burnDuration; }
    float getBaseAttackInterval() const { return baseAttackInterval_; }
    void setBaseAttackInterval(float baseAttackInterval) { baseAttackInterval_ = baseAttackInterval; }
    float getBaseAttackIntervalVar() const { return baseAttackIntervalVar_; }
    void setBaseAttackIntervalVar(float baseAttackIntervalVar) { baseAttackIntervalVar_ = baseAttackIntervalVar; }
    float getMaxNum() const { return maxNum_; }
    void setMaxNum(float maxNum) { maxNum_ = maxNum; }
    float getWaveToFury() const { return waveToFury_; }
    void setWaveToFury(float waveToFury) { waveToFury_ = waveToFury; }

private:
    void dropFire(engine::Vec2 spot) const;

    Effect volcano_;
    float countdown_ = 0;
    int seed_ = 0;
    float damage_ = 0;
    float damagePerSecondPT_ = 0;
    float burnDuration_ = 0;
    float baseAttackInterval_ = 0;
    float baseAttackIntervalVar_ = 0;
    float maxNum_ = 0; // shots per eruption in its fury
    float waveToFury_ = kNever;
};
