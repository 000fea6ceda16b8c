#pragma once

#include "engine/Forward.h"
#include "engine/scene/Layer.h"

/// What the build ring and the tower menu share: a ring of buttons that pops open on a build site, and closes at a
/// touch anywhere else or when another control of the battle takes the focus.
class TowerRing : public engine::Layer {
public:
    bool init() override;
    virtual void dismiss() = 0;
    void onSomeUIGotFocus(const engine::Ref* sender);

protected:
    /// The player's, in whole logs.
    static int wood();
    /// Shows a range's ellipse, for a picture that leaves `margin` of its width empty.
    static void showRange(engine::Sprite& ellipse, engine::Vec2 center, float range, float margin = 0);

    /// A hidden one.
    engine::Sprite* addRangeEllipse();
    /// Also while it shrinks.
    bool isOpen() const;
    bool isOpenOn(int portalIndex) const { return isOpen() && portalIndex == portalIndex_; }
    /// Breaks off a closing, and takes the focus.
    void openRing(int portalIndex, engine::Vec2 screenPoint);
    void closeRing(std::function<void()> whenClosed);

    engine::Sprite* ring_ = nullptr;
    int portalIndex_ = 0;
};
