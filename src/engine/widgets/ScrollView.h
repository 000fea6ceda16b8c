#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A window on a larger container that is dragged, coasts and springs back at its ends. The view's own content
/// size is the window; what scrolls is added to `getContainer`. The offset is the container's position.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static ScrollView* create(Size viewSize, Direction direction);
    ScrollView(Size viewSize, Direction direction);

    Node* getContainer() const { return container_; }
    /// Sizes the container and shows its top left.
    void setContainerSize(Size size);
    Size getViewSize() const { return getContentSize(); }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounces) { bounces_ = bounces; }
    void setTouchEnabled(bool enabled);
    void setSwallowsTouches(bool swallows) { listener_->swallows = swallows; }
    void setOnScroll(std::function<void()> onScroll) { onScroll_ = std::move(onScroll); }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Vec2 offset);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    /// The offsets that show the top or right end, and the bottom or left end.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isDragging() const { return dragging_; }

    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void onExit() override;

protected:
    bool clipsAt(Vec2 point) const override { return !containsWorldPoint(point); }
    virtual void didScroll() {}
    /// A touch ended without having dragged; the point is in the container's space.
    virtual void didTap(Vec2) {}

private:
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void releaseTouch();
    Vec2 clamped(Vec2 offset) const;
    Vec2 alongAxis(Vec2 move) const;
    void scrollTo(Vec2 offset);

    Direction direction_;
    RefPtr<Node> container_;
    RefPtr<TouchListener> listener_;
    std::function<void()> onScroll_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool bounces_ = true;
    bool held_ = false;
    bool dragging_ = false;
    bool settling_ = false;
};

} // namespace engine
