/*
 * Trails two particle emitters behind a devil and turns its blow into a skill. The emitters lie on
 * the unit layer, not on the devil's node, so update has to move them to the node's smoke bone
 * after the base step, and a flip has to mirror them by hand. Death, escape and the Dead state all
 * end the trail through stopSmoke, which empties the list and so may run more than once.
 */
#include "units/enemies/HellDevil.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "skills/enemy/EyeOfDeath.h"

using namespace engine;

namespace {

ParticleSystem* addEmitter(const std::string& file, Vec2 point) {
    ParticleSystem* emitter = makeParticles(file, roleArtScale());
    if (emitter) addToUnitLayer(emitter, point, kEnemyZ);
    return emitter;
}

void scatterEmbers(Vec2 point) {
    for (const char* file : {"particle/golem_dead_b.plist", "particle/golem_dead_r.plist"}) {
        // Nothing here keeps hold of the embers, so they must remove themselves.
        if (ParticleSystem* embers = addEmitter(file, point)) embers->setAutoRemoveOnFinish(true);
    }
}

} // namespace

void HellDevil::born() {
    Enemy::born();
    if (!useSpineAnimation_ || isEscaped()) return;
    for (const char* file : {"particle/golem_smoke.plist", "particle/golem_smoke_fire.plist"}) {
        if (ParticleSystem* emitter = addEmitter(file, position_)) smoke_.emplace_back(emitter);
    }
    // A flip made before the emitters existed had nothing to mirror.
    if (isFlippedX()) mirrorSmoke();
    placeSmoke();
}

void HellDevil::update(float dt) {
    Enemy::update(dt);
    placeSmoke();
}

void HellDevil::placeSmoke() const {
    if (smoke_.empty()) return;
    const Vec2 offset = roleOffset(boneWorldPosition(node_, "smoke"));
    for (const auto& emitter : smoke_) {
        // A bone 40 screen units up gives 2 - 40 = -38.
        emitter->setSortOffset(static_cast<int>(2 - toScreen(offset).y));
        emitter->setPosition(toScreen(position_ + offset));
    }
    // A little higher is a little further back: the smoke stays behind its fire.
    smoke_.front()->setPositionY(smoke_.front()->getPositionY() + 1);
}

void HellDevil::mirrorSmoke() const {
    // An angle of 60 becomes 120, and a second call brings back 60.
    for (const auto& emitter : smoke_) emitter->setAngle(180 - emitter->getAngle());
}

void HellDevil::stopSmoke() {
    for (const auto& emitter : smoke_) fadeParticles(emitter);
    smoke_.clear();
}

void HellDevil::setFlippedX(bool flipped) {
    // Compared before the base call, after which the two would no longer differ.
    if (flipped != isFlippedX()) mirrorSmoke();
    Enemy::setFlippedX(flipped);
}

bool HellDevil::attack() {
    auto* eyes = getEnabledSkill<EyeOfDeath>("eyeOfDeath");
    if (!eyes || !livingTarget()) return Enemy::attack();
    eyes->manualTriggle();
    return true;
}

void HellDevil::die() {
    Enemy::die();
    stopSmoke();
    // The point is worked out now and captured by value, so the delayed burst doesn't need the
    // devil.
    runAfterBattleDelay(0.2f, call([point = position_ + artOffset({0, 20})] { scatterEmbers(point); }));
}

void HellDevil::escape() {
    Enemy::escape();
    stopSmoke();
}

void HellDevil::setRoleState(RoleState state) {
    Enemy::setRoleState(state);
    if (getRoleState() == RoleState::Dead) stopSmoke();
}
