/*
 * Turns raw touches into drags and pinches, and bounds what they do to a layer. The touch handlers
 * keep up to two fingers in a shared map and hand each tracked move to the subclass as a drag or a
 * pinch. The subclass then works out a limited position or scale and sets it on itself at once.
 */
#include "framework/ScrollLayer.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -10000;
constexpr float kFingerGain = 1.2f;

// Takes its bounds in either order, because a scroll limit can be negative and std::clamp is
// undefined when the lower bound exceeds the upper.
float clampBetween(float value, float a, float b) { return std::clamp(value, std::min(a, b), std::max(a, b)); }

} // namespace

FingerLayer::FingerLayer() {
    TouchListener* listener = addTouchListener([this](const Touch& touch) { return onTouchBegan(touch); });
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = listener->onCancelled = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->swallows = false;
    listener->priority = kTouchPriority;
}

void FingerLayer::onExit() {
    touches_.clear();
    Layer::onExit();
}

bool FingerLayer::onTouchBegan(const Touch& touch) {
    stopAllActions();
    // A third finger is not tracked, so its moves are ignored, yet it too stops the running
    // actions.
    if (touches_.size() < 2) touches_.try_emplace(touch.getId(), touch.getLocation());
    singleDrag_ = touches_.size() == 1;
    return true;
}

void FingerLayer::onTouchMoved(const Touch& touch) {
    const auto tracked = touches_.find(touch.getId());
    if (tracked == touches_.end()) return;
    // Measured before the stored point is overwritten; afterwards both distances would be the
    // same.
    const float before = pinchDistance();
    tracked->second = touch.getLocation();
    if (touches_.size() == 2) {
        onPinch(before, pinchDistance());
    } else if (singleDrag_) {
        onDrag(touch.getDelta());
    }
}

void FingerLayer::onTouchEnded(const Touch& touch) {
    touches_.erase(touch.getId());
    onRelease();
}

float FingerLayer::pinchDistance() const { return touches_.begin()->second.distance(touches_.rbegin()->second); }

void ScrollLayer::onDrag(Vec2 delta) {
    const Vec2 offset = getScrollOffset() + delta * speed_;
    const Size size = getContentSize();
    // A layer 480 wide with a rectangle 800 wide at origin 0 gives -320, so the offset stays
    // between -320 and 0.
    const Vec2 limit =
        scrollRect_.origin + Vec2(size.width - scrollRect_.size.width, size.height - scrollRect_.size.height);
    setPosition(getOriginPos() + Vec2(clampBetween(offset.x, 0, limit.x), clampBetween(offset.y, 0, limit.y)));
}

void PanZoomLayer::onDrag(Vec2 delta) {
    if (getScale() > 1) setPosition(getOriginPos() + withinMargin(getScrollOffset() + delta * kFingerGain));
}

void PanZoomLayer::onPinch(float before, float after) {
    if (before == 0) return;
    const float gain = getScale() > maxScale_ ? 0.4f : kFingerGain;
    // From scale 1, fingers going from 100 to 150 apart give (100 + 50 * 1.2) / 100 = 1.6; past
    // the maximum the weaker gain makes the pinch feel stiff.
    const float scale = getScale() * (before + (after - before) * gain) / before;
    setScale(clampBetween(scale, minScale_, maxScale_ + maxScaleDelta_));
    setPosition(withinMargin(getPosition()));
}

void PanZoomLayer::onRelease() {
    if (getScale() <= maxScale_) return;
    stopAllActions();
    runAction(easeOut(scaleTo(0.35f, maxScale_), 1.5f));
}

Vec2 PanZoomLayer::withinMargin(Vec2 offset) const {
    // With the centre at 240 and a scale of 1.5 the margin is 120 each way. Below scale 1 it is
    // held at 0, which keeps the clamp's bounds in order.
    const Vec2 margin = getContentCenter() * std::max(getScale() - 1, 0.0f);
    return {std::clamp(offset.x, -margin.x, margin.x), std::clamp(offset.y, -margin.y, margin.y)};
}
