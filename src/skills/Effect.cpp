/*
 * Builds the nodes of skill visuals and runs their actions on the battle clock. A constructor or
 * factory makes the node, in() attaches it to a parent, with at(), on() and marking() all ending
 * there, and run() starts what playOnce(), loop(), open() and the endings put together. An empty
 * effect is one whose node_ is null, so a step that fails resets node_ to silence the rest of the
 * chain. The effect is only a handle: once attached, the node stays in its parent after the handle
 * is gone.
 */
#include "skills/Effect.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/Unit.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapLayer.h"
#include "engine/Engine.h"
#include "engine/render/Animation.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/AnimationProto.h"
#include "framework/SkAnimate.h"

using namespace engine;

namespace {

// Null when there is no step, because calling an empty std::function would throw; playOnce() and
// open() pass the result to sequence() either way.
Action* callIfAny(Effect::Step step) { return step ? call(std::move(step)) : nullptr; }

} // namespace

Effect::Effect(const std::string& name) {
    const AnimationProto* entry = UnitFactory::getInstance()->getAnimationProto(name);
    if (!entry || !entry->isSpine) return;
    node_ = makeSkeleton(entry->json, entry->atlas, entry->skin);
    animation_ = entry->animation;
    timeScale_ = entry->timeScale;
}

Effect::Effect(const std::string& jsonFile, const std::string& atlasFile, const std::string& animation)
    : node_(makeSkeleton(jsonFile, atlasFile)), animation_(animation) {}

Effect Effect::frames(const std::string& name) {
    const FrameEffect made = makeFrameEffect(name);
    if (!made) return {};
    Effect effect(made.node);
    // The action is kept as a pattern, and animation() hands out clones of it, so asking for the
    // duration does not use up the one to be played.
    effect.frames_ = keepLastFrame(made.action);
    return effect.scaled(artScale());
}

Effect Effect::picture(const std::string& file) { return Effect(makePicture(file)); }

Effect Effect::flash(const std::string& name, Vec2 point) { return Effect(Unit::addAutoRemoveAnimation(name, point)); }

Effect Effect::flashOn(const Unit& unit, const std::string& name, Vec2 localPoint) {
    return Effect(unit.getNode() ? Unit::addAutoRemoveAnimation(name, localPoint, unit.getNode()) : nullptr);
}

Effect Effect::flashAtFeet(const Unit& unit, const std::string& name) {
    return flashOn(unit, name, unit.getLocalFootPoint());
}

Size Effect::size() const { return node_ ? node_->getContentSize() : Size(); }

Effect& Effect::at(Vec2 point, int zOrder) { return in(battle::unitLayer(), toScreen(point), zOrder); }

Effect& Effect::in(Node* parent, Vec2 position, int zOrder) {
    // Without a parent the node is let go, so that later calls do not start actions on a node that
    // is in no scene.
    if (!parent) node_.reset();
    if (!node_) return *this;
    node_->setPosition(position);
    parent->addChild(node_, zOrder);
    return *this;
}

Effect& Effect::on(const Unit& unit, Vec2 localPoint, int zOrder) {
    // The scale is set last and replaces any earlier one, including the art scale from frames(),
    // so scaled() and scaledBy() have to follow this call in a chain.
    return in(unit.getNode(), localPoint, zOrder).scaled(1);
}

Effect& Effect::marking(const Unit& unit, Mark mark, Vec2 localPoint, int zOrder) {
    // Tested before the new node is attached. A mark already worn empties the effect, and on()
    // then adds nothing, so the unit does not get a second one.
    if (findMark(unit, mark)) node_.reset();
    if (node_) node_->setTag(static_cast<int>(mark));
    return on(unit, localPoint, zOrder);
}

Effect& Effect::moveTo(Vec2 point) {
    // Converts from the field as at() does. A node placed by on() has a position local to its
    // unit, for which this conversion is not meant.
    if (node_) node_->setPosition(toScreen(point));
    return *this;
}

// The leading :: in the body picks the free function; without it the name would find this member,
// which takes no node.
Effect& Effect::reorder(int zOrder) {
    ::reorder(node_, zOrder);
    return *this;
}

Effect& Effect::visible(bool visible) {
    if (node_) node_->setVisible(visible);
    return *this;
}

Effect& Effect::anchored(Vec2 anchor) {
    if (node_) node_->setAnchorPoint(anchor);
    return *this;
}

Effect& Effect::mirrored(bool flipped) {
    flipNode(node_, flipped);
    return *this;
}

Effect& Effect::scaled(float scale) {
    if (node_) node_->setScale(scale);
    return *this;
}

Effect& Effect::scaledBy(float factor) {
    rescale(node_, factor);
    return *this;
}

// Replaces the scale: a picture 200 wide, fitted to 50, gets 0.25. A width of zero is left alone,
// as it would be divided by.
Effect& Effect::fitWidth(float width) { return size().width > 0 ? scaled(width / size().width) : *this; }

// A range of 100 gives twice the art scale, a range of 25 half of it.
Effect& Effect::fitPortalRange(float range) { return scaled(artScale() * range / 50); }

Action* Effect::animation() const { return frames_ ? frames_->clone() : clip({}, timeScale_); }

SkAnimate* Effect::clip(const std::string& name, float timeScale) const {
    return node_ ? SkAnimate::createFor(node_, name.empty() ? animation_ : name, timeScale) : nullptr;
}

float Effect::duration() const { return node_ ? animation()->getDuration() : 0; }

float Effect::keyFrameTime() const { return node_ ? clip({}, timeScale_)->getKeyFrameTime() : 0; }

float Effect::eventTime(const std::string& event) const {
    return node_ ? clip({}, timeScale_)->getKeyFrameTime(event, node_) : 0;
}

Effect& Effect::run(Action* action) {
    if (node_) runOnBattleClock(node_, action);
    return *this;
}

Effect& Effect::after(float seconds, Step step) {
    runAfter(node_, seconds, std::move(step));
    return *this;
}

Effect& Effect::playOnce(Step then) {
    // The step comes before removeSelf(), so the node is still in its parent when the step runs.
    // The test of node_ comes first because animation() would have no clip to give.
    return node_ ? run(sequence(animation(), callIfAny(std::move(then)), removeSelf())) : *this;
}

Effect& Effect::loop() { return node_ ? run(repeatForever(animation())) : *this; }

Effect& Effect::loopClip(const std::string& name, float timeScale) {
    return node_ ? run(repeatForever(clip(name, timeScale))) : *this;
}

Effect& Effect::open(const std::string& name, Step then) {
    if (!node_) return *this;
    // The last call takes the node from the action and wraps it anew instead of capturing this,
    // since the effect that opened it is often a temporary that is gone by then. The new wrapper
    // knows no animation of its own, so the clip is named.
    return run(
        sequence(clip(name), callIfAny(std::move(then)), call([](Node* node) { Effect(node).loopClip("loop"); })));
}

void Effect::close(const std::string& name, float timeScale) {
    if (!node_) return;
    // A clip repeated by loop() or open() would otherwise go on beside the closing one.
    node_->stopAllActions();
    run(sequence(clip(name, timeScale), removeSelf()));
    // Lets go of the handle only; the node plays its clip to the end and then removes itself.
    node_.reset();
}

void Effect::fadeAway(float seconds) {
    // Nothing is stopped here, unlike in close(), so a looping clip goes on while the node fades.
    run(sequence(fadeOut(seconds), removeSelf()));
    node_.reset();
}

void Effect::remove() {
    if (node_) node_->removeFromParent();
    node_.reset();
}

void runAfter(Node* node, float seconds, Effect::Step step) {
    if (node) runOnBattleClock(node, sequence(delay(seconds), call(std::move(step))));
}

void runOnField(float seconds, Effect::Step step) { runAfterBattleDelay(seconds, call(std::move(step))); }

// For a bound 60 high the offset is 60 / 2 + 10 = 40, before artOffset() converts it.
Vec2 overHead(const Unit& unit) { return unit.getStrikePoint() + artOffset({0, unit.getBound().size.height / 2 + 10}); }

void showCallout(const std::string& name, const Unit& unit) {
    Effect word(name);
    // The test keeps a missing word from building a sequence round a null animation. The node
    // outlives this local handle, stays 0.4 seconds after its animation and then removes itself.
    if (word) word.at(overHead(unit), kEffectZ).run(sequence(word.animation(), delay(0.4f), removeSelf()));
}

void shakeGroundLightly() { battle::scene().getMapLayer()->shake(0.2f, 0.02f, 2, 1); }

void shakeGroundHard() { battle::scene().getMapLayer()->shake(0.4f, 0.02f, 3, 2); }
