/*
 * Plays a list of frames on a sprite as an action. Starting notes whether the target is a sprite
 * and which frame to bring back, `update` picks a frame by progress, and `stop` restores the noted
 * one.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    auto* animation = make<Animation>();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Null frames are dropped here, so they take up no time either.
    if (frame) frames_.emplace_back(frame);
}

void Animate::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    const auto* sprite = dynamic_cast<Sprite*>(target);
    isOnSprite_ = sprite != nullptr;
    original_ = sprite && animation_->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
}

void Animate::update(float progress) {
    const auto& frames = animation_->getFrames();
    if (!isOnSprite_ || frames.empty()) return;
    const int count = static_cast<int>(frames.size());
    // With 4 frames, progress 0.5 gives index 2. Progress 1 gives 4, which the clamp brings back
    // to 3, the last frame.
    SpriteFrame* frame = frames[std::clamp(static_cast<int>(progress * static_cast<float>(count)), 0, count - 1)];
    auto* sprite = static_cast<Sprite*>(target_);
    if (sprite->getSpriteFrame() != frame) sprite->setSpriteFrame(frame);
}

void Animate::stop() {
    // `original_` is set only where the target is a `Sprite`, so the cast holds.
    if (original_) static_cast<Sprite*>(target_)->setSpriteFrame(original_);
}

Action* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    auto* reversed = Animation::create({frames.rbegin(), frames.rend()}, animation_->getDelayPerUnit());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return animate(reversed);
}

Animate* animate(Animation* animation) { return animation ? make<Animate>(animation) : nullptr; }

} // namespace engine
