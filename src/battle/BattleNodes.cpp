/*
 * Makes the sprites, skeletons, particles and actions of a battle and puts them into its node
 * tree. The effect makers give a node together with its action; the caller places the node first
 * and then plays the pair. Playing goes through runOnBattleClock, which puts the node under the
 * game's own action manager. Content that cannot be found comes back as null or as an empty pair,
 * which the placing and changing helpers ignore.
 */
#include "battle/BattleNodes.h"

#include "battle/BattleAccess.h"
#include "battle/BattleSpace.h"
#include "battle/Unit.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "framework/AnimationProto.h"
#include "framework/AudioMgr.h"
#include "framework/Game.h"
#include "framework/ParticleSystemCache.h"
#include "framework/ResolutionMgr.h"
#include "framework/ShaderManager.h"

using namespace engine;
using corvane::ResolutionMgr;

namespace {

/// Sprites and skeletons have the same flip and shader operations, but no base that they share them by.
template <class Act>
void onDrawnBody(Node* node, Act act) {
    // The casts are tried in turn. A null node or one of another kind matches neither, so act is
    // not called and the callers need no check of their own.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        act(*sprite);
    } else if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(node)) {
        act(*skeleton);
    }
}

} // namespace

void runOnBattleClock(Node* node, Action* action, int tag) {
    if (!node || !action) return;
    // The manager is set before the action runs, so that the action starts under the game's
    // manager and not the node's default one.
    node->setActionManager(corvane::Game::getInstance()->getActionManager());
    node->runAction(action, tag);
}

void runAfterBattleDelay(float seconds, Action* step) {
    // An empty node carries the action, so the unit layer must exist already. The step runs before
    // the timer removes itself.
    Node* timer = Node::create();
    battle::unitLayer()->addChild(timer, kGroundZ);
    runOnBattleClock(timer, sequence(delay(seconds), step, removeSelf()));
}

Action* soundAction(const char* event) {
    // Only the pointer is captured, not the text. The event name must outlive the action, as a
    // string literal does.
    return call([event] { corvane::playEffect(event); });
}

Action* hopAction(float scale) {
    // The scales are absolute, so pass the node's resting scale: 0.8 grows to 0.85 and returns to
    // 0.8 within 0.2 seconds. The moves are relative and cancel out.
    return spawn(sequence(scaleTo(0.1f, scale + 0.05f), scaleTo(0.1f, scale)),
                 sequence(moveBy(0.1f, {0, 5}), moveBy(0.1f, {0, -5})));
}

void addToUnitLayer(Node* node, Vec2 fieldPoint, int z) {
    if (!node) return;
    node->setPosition(toScreen(fieldPoint));
    battle::unitLayer()->addChild(node, z);
}

void attach(Node* node, Node* parent, Vec2 position, int z) {
    if (!node || !parent) return;
    // This overwrites any scale the node had, so a rescale has to come after attach.
    node->setScale(1);
    node->setPosition(position);
    parent->addChild(node, z);
}

void rescale(Node* node, float factor) {
    // The factor applies to the current scale, so calls add up: 0.5 rescaled twice by 1.2 ends at
    // 0.72.
    if (node) node->setScale(node->getScale() * factor);
}

void reorder(Node* node, int z) {
    if (node) node->setLocalZOrder(z);
}

void flipNode(Node* node, bool flipped) {
    onDrawnBody(node, [flipped](auto& body) { body.setFlippedX(flipped); });
}

bool isNodeFlipped(Node* node) {
    bool flipped = false;
    onDrawnBody(node, [&flipped](const auto& body) { flipped = body.isFlippedX(); });
    return flipped;
}

void showHurtTint(Node* node, bool shown) {
    // Hiding the tint passes a null program. The shader that was there before the tint is not
    // remembered.
    ShaderProgram* shader = shown ? ShaderManager::getInstance()->getShader(ShaderType::HurtTint) : nullptr;
    onDrawnBody(node, [shader](auto& body) { body.setShaderProgram(shader); });
}

Sprite* makePicture(const std::string& name) { return ResolutionMgr::getInstance()->makeSprite(name); }

SkeletonAnimation* makeSkeleton(const std::string& jsonFile, const std::string& atlasFile, const std::string& skin) {
    SkeletonAnimation* skeleton = ResolutionMgr::getInstance()->makeSkeletonAnimation(jsonFile, atlasFile);
    if (skeleton && !skin.empty()) skeleton->setSkin(skin);
    return skeleton;
}

SpriteFrame* findSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) reportMissing("picture", name);
    return frame;
}

Vec2 bonePosition(const Node* node, const std::string& bone) {
    const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(node);
    return skeleton ? skeleton->getBoneLocalPosition(bone) : Vec2();
}

Vec2 boneWorldPosition(const Node* node, const std::string& bone) {
    const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(node);
    return skeleton ? skeleton->getBonePosition(bone) : Vec2();
}

template <class NodeKind, class ActionKind>
void Visual<NodeKind, ActionKind>::playOnce() const {
    if (node) runOnBattleClock(node, sequence(action, removeSelf()));
}

template <class NodeKind, class ActionKind>
void Visual<NodeKind, ActionKind>::loop() const {
    if (node) runOnBattleClock(node, repeatForever(action));
}

// The members are defined in this source file, so other files can link only the kinds instantiated
// here. A further kind needs its own line.
template struct Visual<SkeletonAnimation, SkAnimate>;
template struct Visual<Sprite, Animate>;

SkeletonEffect makeSkeletonEffect(const std::string& key) {
    const AnimationProto* proto = UnitFactory::getInstance()->getAnimationProto(key);
    // An entry that exists but is not a Spine one counts as missing too.
    if (!proto || !proto->isSpine) {
        reportMissing("animation", key);
        return {};
    }
    SkeletonAnimation* node = makeSkeleton(proto->json, proto->atlas, proto->skin);
    if (!node) return {};
    // The action is created for this very node, so the two must stay together.
    return {node, SkAnimate::createFor(node, proto->animation, proto->timeScale)};
}

FrameEffect makeFrameEffect(const std::string& key, float interval) {
    Animate* action = Unit::loadAnimation(key, interval);
    // The sprite starts on the first frame, so an animation without frames gives an empty effect.
    // The check also keeps front() valid.
    if (!action || action->getAnimation()->getFrames().empty()) return {};
    return {Sprite::createWithSpriteFrame(action->getAnimation()->getFrames().front()), action};
}

Animate* keepLastFrame(Animate* animate) {
    // The flag is set on the animation that the action holds, and the same action is returned so
    // that the call can wrap its maker.
    if (animate) animate->getAnimation()->setRestoreOriginalFrame(false);
    return animate;
}

ParticleSystem* makeParticles(const std::string& file, float sizeScale) {
    ParticleSystem* particles = ParticleSystemCache::getInstance()->createParticleSystemQuad(file);
    if (particles) particles->scaleParticleSizes(sizeScale);
    return particles;
}

void fadeParticles(ParticleSystem* particles) {
    if (!particles) return;
    particles->stopSystem();
    particles->setAutoRemoveOnFinish(true);
}
