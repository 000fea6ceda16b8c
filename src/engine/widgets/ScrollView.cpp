/*
 * Moves a container behind a clipped window by touch, momentum or a timed action. A drag runs
 * beginTouch, moveTouch and releaseTouch; update measures the speed while the touch is held and
 * afterwards lets the container coast and settle. The container's position is the only record of
 * the offset, and these motions write it through scrollTo, so subclasses and the callback hear of
 * each step. Taking hold or setting an offset stops the other motions first.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 7; ///< pixels that a tap may wander
constexpr float kOverscrollGain = 0.4f;
constexpr float kFriction = 3;      ///< per second
constexpr float kSpringRate = 14;   ///< per second
constexpr float kRestingSpeed = 20; ///< units per second
/// Of the scrolling action, so that a touch stops that one alone.
constexpr int kScrollingTag = 0x5C2011;

} // namespace

ScrollView* ScrollView::create(Size viewSize, Direction direction) { return make<ScrollView>(viewSize, direction); }

ScrollView::ScrollView(Size viewSize, Direction direction) : direction_(direction), container_(Node::create()) {
    Node::setContentSize(viewSize);
    container_->setContentSize(viewSize);
    addChild(container_);
    listener_ = addTouchListener([this](const Touch& touch) { return beginTouch(touch); });
    listener_->swallows = false;
    listener_->onMoved = [this](const Touch& touch) { moveTouch(touch); };
    listener_->onCancelled = [this] { releaseTouch(); };
    listener_->onEnded = [this](const Touch& touch) {
        // Read before releaseTouch, which clears dragging_.
        const bool tapped = !dragging_ && containsWorldPoint(touch.getLocation());
        releaseTouch();
        if (tapped) didTap(container_->convertTouchToNodeSpace(touch));
    };
    scheduleUpdate();
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    setContentOffset({0, minContainerOffset().y});
}

void ScrollView::setTouchEnabled(bool enabled) {
    listener_->setEnabled(enabled);
    if (!enabled) releaseTouch();
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopActionByTag(kScrollingTag);
    settling_ = false;
    scrollTo(bounces_ ? offset : clamped(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    const Vec2 from = getContentOffset();
    // Stops a running scroll and any settling, which would otherwise fight the tween over the
    // position.
    setContentOffset(from);
    runAction(tween(seconds, [=, this](float t) { scrollTo(from.lerp(offset, t)); }), kScrollingTag);
}

Vec2 ScrollView::minContainerOffset() const {
    const Size view = getViewSize(), content = container_->getContentSize();
    return {view.width - content.width, view.height - content.height};
}

Vec2 ScrollView::maxContainerOffset() const { return {}; }

/// Content smaller than the view rests at the top left.
Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 least = minContainerOffset();
    // The order of min and max decides for small content. With a view 100 high and content 60
    // high, least.y is 40 and any y gives 40, so the top edges meet; the x formula ends at 0
    // instead.
    const Vec2 inside{std::min(std::max(offset.x, least.x), 0.0f), std::max(std::min(offset.y, 0.0f), least.y)};
    return offset + alongAxis(inside - offset);
}

Vec2 ScrollView::alongAxis(Vec2 move) const {
    return {direction_ == Direction::Vertical ? 0 : move.x, direction_ == Direction::Horizontal ? 0 : move.y};
}

void ScrollView::scrollTo(Vec2 offset) {
    container_->setPosition(offset);
    didScroll();
    if (onScroll_) onScroll_();
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (held_ || !isShown() || !containsWorldPoint(touch.getLocation()) || isClippedAt(touch.getLocation()))
        return false;
    stopActionByTag(kScrollingTag);
    velocity_ = draggedThisFrame_ = {};
    settling_ = false;
    return held_ = true;
}

void ScrollView::moveTouch(const Touch& touch) {
    // Once set, dragging_ stays set until release, so returning to the start does not turn a drag
    // into a tap.
    dragging_ |= alongAxis(touch.getLocation() - touch.getStartLocation()).length() > kDragThreshold;
    if (!dragging_) return;
    const Vec2 offset = getContentOffset();
    Vec2 move = alongAxis(convertTouchToNodeSpace(touch) - convertToNodeSpace(touch.getPreviousLocation()));
    if (clamped(offset) != offset) move *= kOverscrollGain;
    draggedThisFrame_ += move;
    scrollTo(bounces_ ? offset + move : clamped(offset + move));
}

void ScrollView::releaseTouch() {
    // Settling starts only if a touch was held; releasing without one also halts settling that is
    // under way.
    settling_ = held_;
    held_ = dragging_ = false;
}

void ScrollView::update(float dt) {
    // Averages the last speed with this frame's: 10 units in 0.02 s is 500 per second, so from
    // rest 250, then 375. A finger that stops moving halves the speed each frame, so a late
    // release hardly coasts.
    if (held_ && dt > 0) velocity_ = velocity_.lerp(std::exchange(draggedThisFrame_, {}) / dt, 0.5f);
    if (!settling_) return;

    const Vec2 coasted = getContentOffset() + velocity_ * dt;
    const Vec2 rest = clamped(coasted);
    // The share of the overshoot left after this frame, about 0.79 at 60 frames per second. Zero
    // without bouncing puts the container on its limit at once and ends its speed there.
    const float spring = bounces_ ? std::exp(-kSpringRate * dt) : 0;
    velocity_ *= rest == coasted ? std::exp(-kFriction * dt) : spring * spring;
    settling_ = velocity_.length() > kRestingSpeed || rest.distance(coasted) > 0.5f;
    // The last step lands exactly on rest instead of creeping towards it.
    scrollTo(settling_ ? rest.lerp(coasted, spring) : rest);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushScissor(toWorld.apply(Rect{{}, getViewSize()}));
    visitContents(renderer, toWorld);
    renderer.popScissor();
}

void ScrollView::onExit() {
    releaseTouch();
    Layer::onExit();
}

} // namespace engine
