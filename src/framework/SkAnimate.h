#pragma once

#include <functional>
#include <string>

#include "engine/actions/Action.h"

/// Plays one animation of the skeleton that it runs on, and of that node's children named "subSpineNode". Skeletons
/// advance only through this action, so they follow the clock of whichever action manager the node has. It lasts one
/// play of the animation, and cannot be cloned or reversed.
class SkAnimate final : public engine::Action {
public:
    static constexpr char kSubNodeName[] = "subSpineNode";
    using EventCallback = std::function<void(SkAnimate& action, const std::string& eventName)>;

    /// The animation loops when the count is above 1.
    static SkAnimate* create(std::string animationName, float delay = 0, unsigned repeatCount = 1);
    /// An action whose duration is known already, as it must be inside a sequence or a repeat.
    static SkAnimate* createFor(const engine::Node* node, std::string animationName, float timeScale = 1,
                                unsigned repeatCount = 1);
    bool init(std::string animationName, float delay, unsigned repeatCount);

    /// Takes the duration and the key-frame time from the node's skeleton, if it has the animation.
    void calculateDuration(const engine::Node* node);
    /// When the "keyFrame" event comes, the moment at which a blow lands; without one, the end.
    float getKeyFrameTime() const { return keyFrameTime_; }
    float getKeyFrameTime(const std::string& eventName, const engine::Node* node) const;
    /// Puts the target back into the animation's first pose.
    void restoreOriginFrame();

    const std::string& getAnimationName() const { return animationName_; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    const EventCallback& getEventCallback() const { return eventCallback_; }
    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }
    /// A note for the action's owner; the action itself does not act on it.
    bool getRestoreOriginFrame() const { return restoresOriginFrame_; }
    void setRestoreOriginFrame(bool restores) { restoresOriginFrame_ = restores; }

    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;
    void update(float progress) override;
    void stop() override;

private:
    std::string animationName_;
    float timeScale_ = 1;
    float keyFrameTime_ = 0;
    bool loops_ = false;
    bool restoresOriginFrame_ = true;
    EventCallback eventCallback_;
};
