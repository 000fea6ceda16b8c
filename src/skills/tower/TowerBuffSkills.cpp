/*
 * Strengthens the shooting towers around the owner with timed buffers. Fury starts while its role
 * is attacking and takes hold at once; force starts when its owner has a foe and waits for the
 * callback of its burst.
 */
#include "skills/tower/TowerBuffSkills.h"

#include "skills/Moves.h"
#include "skills/buffers/StatBuffers.h"

using namespace engine;

bool FurySkill::shouldAutoTriggle() { return isInState(alive(ableRole()), RoleState::Attacking); }

void FurySkill::trigger() {
    const Unit* berserker = shown(owner());
    if (!berserker) return;
    for (const Tower* tower : shootersAround(berserker->getPosition(), getRange(), opposite(getpvpFT()))) {
        FuryBuffer::create(getDuration(), getPercent())->applyTo(tower->getID());
    }
    corvane::playEffect("skill_tg_furyAura");
    // The loop reaches towers only, so the role gets its own buffer here.
    FuryBuffer::create(getDuration(), getPercent())->applyTo(berserker->getID());
    Effect("berserk").on(*berserker, berserker->getNode()->getContentCenter(), -2).playOnce();
}

bool ForceSkill::shouldAutoTriggle() { return hasFoe(ableOwner()); }

void ForceSkill::trigger() {
    const Unit* source = owner();
    if (!source) return;
    const Vec2 center = source->getPosition();
    // The centre and settings are copied when the skill fires, but the towers are searched for
    // when the burst runs.
    const auto burst = [center, range = getRange(), duration = getDuration(), percent = getPercent(),
                        side = getpvpFT()] {
        for (const Tower* tower : shootersAround(center, range, opposite(side)))
            ForceBuffer::create(duration, percent)->applyTo(tower->getID());
        corvane::playEffect("skill_energyExp");
    };
    Effect("energybursts_down").at(center, kGroundZ).scaled(artScale()).playOnce(burst);
    // Only the lower effect carries the callback, so the buffers are given once.
    Effect("energybursts_up").at(center, kEffectZ).scaled(artScale()).playOnce();
}
