#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames shown one after the other, each for the same time.
class Animation final : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames = {}, float delayPerUnit = 0);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }
    /// Whether the sprite gets its earlier frame back at the end.
    bool getRestoreOriginalFrame() const { return restores_; }
    void setRestoreOriginalFrame(bool restores) { restores_ = restores; }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    bool restores_ = false;
};

/// Plays an animation once on a `Sprite`; on another node it only takes the time.
class Animate final : public Action {
public:
    explicit Animate(Animation* animation) : Action(animation->getDuration()), animation_(animation) {}

    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Action* clone() const override { return make<Animate>(animation_); }
    Action* reverse() const override;

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    bool isOnSprite_ = false;
};

/// Null without an animation.
Animate* animate(Animation* animation);

} // namespace engine
