/*
 * Moves a wave from a road point back toward the start of its road and hurts the enemies around it
 * on the way. Each step waits for risen_, which the callback of the start animation sets, then
 * advances the wave, hurts newcomers and checks the end conditions.
 */
#include "skills/buffers/EnergyShock.h"

#include "skills/Moves.h"

using namespace engine;

void EnergyShock::firstTick() {
    const auto road = roadPoints(roadIndex_);
    if (pointIndex_ < 0 || pointIndex_ >= std::ssize(road)) return setValid(false);
    lastPointIndex_ = pointIndex_;
    position_ = road[pointIndex_].position;
    wave_ = Effect("energyShock").at(position_, kEffectZ).open("start", whileAlive(this, [this] { risen_ = true; }));
    if (!wave_) setValid(false);
}

void EnergyShock::step(float dt) {
    BufferInterval::step(dt);
    if (lastPointIndex_ <= 0) return setValid(false);
    if (!risen_) return;

    const auto road = roadPoints(roadIndex_);
    const bool arrived = advanceTo(road[lastPointIndex_ - 1].position, dt);
    hurtNewcomers();
    // Looks one point past the one just reached: on arriving at point 4, the wave ends if point 3
    // is a wormhole.
    if (arrived && --lastPointIndex_ > 1 && road[lastPointIndex_ - 1].isWormhole) setValid(false);
    if (travelled_ >= distance_) setValid(false);
}

bool EnergyShock::advanceTo(Vec2 point, float dt) {
    const float stride = speed_ * dt;
    const bool arrived = stride >= position_.distance(point);
    position_ = arrived ? point : position_ + (point - position_).normalized() * stride;
    travelled_ += stride;
    wave_.moveTo(position_);
    return arrived;
}

void EnergyShock::hurtNewcomers() {
    for (Enemy* enemy : enemiesAround(position_, damageRange_, Hidden::Included, getpvpFT())) {
        // The insert is also the test: it succeeds just once per id, so overlapping steps cannot
        // hurt an enemy twice.
        if (hitIds_.insert(enemy->getID()).second) enemy->hurt(damage_);
    }
}

void EnergyShock::lastTick() { wave_.close(); }
