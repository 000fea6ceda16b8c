#pragma once

#include <map>

#include "engine/scene/Layer.h"

/// A layer that follows up to two fingers anywhere on the screen. It hears of them before any other node, and keeps
/// them from none.
class FingerLayer : public engine::Layer {
public:
    FingerLayer();

    /// Offsets are measured from here.
    engine::Vec2 getOriginPos() const { return originPos_; }
    void setOriginPos(engine::Vec2 position) { originPos_ = position; }
    engine::Vec2 getScrollOffset() const { return getPosition() - originPos_; }

    void onExit() override;

protected:
    /// Not once a second finger has been down, until a lone finger touches anew.
    virtual void onDrag(engine::Vec2 delta) = 0;
    /// The distance between the two fingers, before and after one of them moved.
    virtual void onPinch(float /*before*/, float /*after*/) {}
    virtual void onRelease() {}

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    float pinchDistance() const;

    engine::Vec2 originPos_;
    std::map<int, engine::Vec2> touches_;
    bool singleDrag_ = true;
};

/// A layer that is dragged with one finger, without inertia, as far as its scroll rectangle exceeds its own size.
class ScrollLayer final : public FingerLayer {
public:
    static ScrollLayer* create() { return engine::create<ScrollLayer>(); }

    void setScrollRect(const engine::Rect& rect) { scrollRect_ = rect; }
    /// How far the layer moves for each point that the finger does.
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

private:
    void onDrag(engine::Vec2 delta) override;

    engine::Rect scrollRect_;
    float speed_ = 1;
};

/// A layer that is zoomed with two fingers and, while zoomed in, panned with one.
class PanZoomLayer final : public FingerLayer {
public:
    static PanZoomLayer* create() { return engine::create<PanZoomLayer>(); }

    float getMinScale() const { return minScale_; }
    void setMinScale(float scale) { minScale_ = scale; }
    float getMaxScale() const { return maxScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    /// How far past its maximum the layer can be pinched; it springs back when a finger lifts.
    float getMaxScaleDelta() const { return maxScaleDelta_; }
    void setMaxScaleDelta(float delta) { maxScaleDelta_ = delta; }

private:
    void onDrag(engine::Vec2 delta) override;
    void onPinch(float before, float after) override;
    void onRelease() override;
    /// Limits an offset to the margin that the zoom has added on each side.
    engine::Vec2 withinMargin(engine::Vec2 offset) const;

    float minScale_ = 1;
    float maxScale_ = 1;
    float maxScaleDelta_ = 0;
};
