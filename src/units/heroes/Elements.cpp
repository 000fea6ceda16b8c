/*
 * Drives the summoned elements: update walks at a pace drawn anew for each frame, then passes
 * every enemy in reach to touch, which each kind fills in. Storm and fire scale their damage by
 * dt, so that it adds up over time and not by frame count.
 */
#include "units/heroes/Elements.h"

#include "skills/Dice.h"
#include "skills/Targets.h"
#include "skills/buffers/AhrimanTwine.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

constexpr float kTouchRange = 35;

} // namespace

void SummonedElement::born() {
    setCanFollowUserOrder(true);
    Hero::born();
    speedBoosted_ = false;
}

void SummonedElement::move(std::vector<Vec2> path, bool transferAllowed) {
    Hero::move(std::move(path), transferAllowed);
    // Only a move that allows transfer counts as the player's order. The flag keeps the factor
    // from piling up: 40 becomes 120, and stays so at the next order.
    if (!transferAllowed || speedBoosted_) return;
    setOriginSpeed(getOriginSpeed() * 3);
    speedBoosted_ = true;
}

void SummonedElement::update(float dt) {
    // A draw of 0.75 gives 0.1; draws from 0 to 1 span -0.2 to 0.2.
    setSpeedModifyFactor(randomUnit() * 0.4f - 0.2f);
    Hero::update(dt);
    if (isDead() || !isInPlay()) return;
    for (Enemy* enemy : enemiesAround(position_, kTouchRange, Hidden::Included, getpvpFT())) touch(*enemy, dt);
}

void StormElement::touch(Enemy& enemy, float dt) {
    strike(enemy, dt * getBaseAttack());
    Stun::create(0.2f, 50)->applyTo(enemy.getID());
}

void FireBallElement::touch(Enemy& enemy, float dt) {
    enemy.hurt(dt * getBaseAttack());
    Stun::create(0.2f, 50)->applyTo(enemy.getID(), getpvpFT());
    AhrimanTwine::create(8, 40)->applyTo(enemy.getID(), getpvpFT());
}

void IceBallElement::touch(Enemy& enemy, float dt) {
    // insert reports false for an id that is already there, so later frames of the touch do
    // nothing.
    if (!touchedIds_.insert(enemy.getID()).second) return;
    enemy.hurt(dt * getBaseAttack());
    if (!isInState(&enemy, RoleState::Frozen)) Freeze::create(1.8f)->applyTo(enemy.getID());
}
