/*
 * Runs a skeleton animation as an action, moving the main skeleton and its named layers in step.
 * Starting clears the old tracks, sets the speed and shows the first pose; after that each tick
 * advances the skeletons by hand. A parent action drives it through update instead, which turns
 * progress into a time step for the same code.
 */
#include "framework/SkAnimate.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/StringUtil.h"

using namespace engine;

namespace {

/// Acts on the node, if it is a skeleton, and on the skeletons that are drawn as its layers.
template <class Act>
void forEachLayer(Node* node, Act act) {
    // A null node is accepted, so callers need not check the target first. Only direct children
    // are visited, not layers of layers.
    if (!node) return;
    if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(node)) act(*skeleton);
    // By index, because a listener of the animation may add or remove children.
    for (int i = 0; i < node->getChildrenCount(); ++i) {
        Node* child = node->getChildren()[i];
        if (child->getName() != SkAnimate::kSubNodeName) continue;
        if (auto* layer = dynamic_cast<SkeletonAnimation*>(child)) act(*layer);
    }
}

const SkeletonAnimation* skeletonWith(const Node* node, const std::string& animation) {
    const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(node);
    return skeleton && skeleton->hasAnimation(animation) ? skeleton : nullptr;
}

} // namespace

SkAnimate* SkAnimate::create(std::string animationName, float delay, unsigned repeatCount) {
    return engine::create<SkAnimate>(std::move(animationName), delay, repeatCount);
}

SkAnimate* SkAnimate::createFor(const Node* node, std::string animationName, float timeScale, unsigned repeatCount) {
    SkAnimate* action = create(std::move(animationName), 0, repeatCount);
    // The time scale must be set first, because calculateDuration divides by it: a 2 second
    // animation at scale 2 lasts 1 second.
    action->setTimeScale(timeScale);
    action->calculateDuration(node);
    return action;
}

bool SkAnimate::init(std::string animationName, float /*delay*/, unsigned repeatCount) {
    animationName_ = std::move(animationName);
    loops_ = repeatCount > 1;
    return true;
}

void SkAnimate::calculateDuration(const Node* node) {
    const SkeletonAnimation* skeleton = skeletonWith(node, animationName_);
    // Without the animation, the duration and key-frame time keep their earlier values.
    if (!skeleton) return;
    duration_ = skeleton->getAnimationDuration(animationName_) / timeScale_;
    keyFrameTime_ = getKeyFrameTime("keyFrame", node);
}

float SkAnimate::getKeyFrameTime(const std::string& eventName, const Node* node) const {
    const SkeletonAnimation* skeleton = skeletonWith(node, animationName_);
    if (!skeleton) return 0;
    // The first event of that name wins, and its time is scaled like the duration. The result is 0
    // only when there is no such animation or the event comes at the very start.
    for (const SkeletonEvent& event : skeleton->getAnimationEvents(animationName_)) {
        if (corvane::strcmpNoCase(event.name, eventName)) return event.time / timeScale_;
    }
    return skeleton->getAnimationDuration(animationName_) / timeScale_;
}

void SkAnimate::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // A duration found earlier, as by createFor, is kept; 0 means that it is still unknown.
    if (duration_ == 0) calculateDuration(target);
    if (auto* skeleton = eventCallback_ ? dynamic_cast<SkeletonAnimation*>(target) : nullptr) {
        // The listener captures this action, hence whileAlive. It is set on the target alone, so
        // events of the layers don't reach the callback.
        skeleton->setEventListener(whileAlive(this, [this](const SkeletonEvent& event) {
            // Tested again because the callback may have been cleared since the start.
            if (eventCallback_) eventCallback_(*this, event.name);
        }));
    }
    forEachLayer(target, [this](SkeletonAnimation& skeleton) {
        skeleton.clearTracks();
        skeleton.setTimeScale(timeScale_);
    });
    restoreOriginFrame();
}

void SkAnimate::restoreOriginFrame() {
    forEachLayer(target_, [this](SkeletonAnimation& skeleton) {
        if (!skeleton.setAnimation(animationName_, loops_)) skeleton.setToSetupPose();
        // Advancing by 0 applies the pose without moving time, so the change shows before the
        // first real step.
        skeleton.advance(0);
    });
}

void SkAnimate::step(float dt) {
    // The first tick passes no time, so the pose set at the start is held for it.
    if (std::exchange(firstTick_, false)) return;
    elapsed_ += dt;
    forEachLayer(target_, [dt](SkeletonAnimation& skeleton) { skeleton.advance(dt); });
}

void SkAnimate::update(float progress) {
    // The action that drives this one has had the idle first tick already.
    firstTick_ = false;
    // Progress is absolute, so only the part not yet played is stepped: with a duration of 2,
    // progress 0.5 and 0.8 elapsed, dt is 0.2. Progress that stands still or goes back does
    // nothing.
    if (const float dt = duration_ * progress - getElapsed(); dt > 0) step(dt);
}

void SkAnimate::stop() {
    forEachLayer(target_, [](SkeletonAnimation& skeleton) { skeleton.clearTracks(); });
}
