#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

class QVDeformationSprite;

/// A carousel of pages that stand in a shallow arc: the centred one large and flat, its neighbours narrowed and fading
/// behind it. It is dragged with a growing gain, stretches past its ends, and snaps to a page. Page i is centred at
/// position i + 1.
class QVPerspectiveScrollView final : public engine::Layer {
public:
    static QVPerspectiveScrollView* create(engine::Size viewSize) {
        return engine::make<QVPerspectiveScrollView>(viewSize);
    }
    explicit QVPerspectiveScrollView(engine::Size viewSize);

    void addDetailSprite(QVDeformationSprite* page, bool clickable);
    /// Forgets the pages; they stay children of the view until the owner removes them.
    void clearData();

    void setPageIndex(float position);
    /// Moves by that many pages, damped beyond the first and the last.
    void setPageOffset(float delta);
    float getPagePosition() const { return position_; }
    /// The index of the page nearest to the centre.
    int getTouchPage() const;
    /// Whether a page stands centred.
    bool isTouchPage() const;

    engine::Rect getViewRect() const;
    bool insideViewRect(const engine::Touch& touch) const;
    bool insideMidPageRect(const engine::Touch& touch) const;

    void onEnter() override;
    /// Snaps to a page.
    void update(float dt) override;

    /// Each takes a page's index. The first is called at every change of the position.
    std::function<void(int)> onPageChanged;
    std::function<void(int)> onPageClicked;

private:
    struct Page {
        engine::RefPtr<QVDeformationSprite> sprite;
        bool clickable;
    };

    float pageCount() const { return static_cast<float>(pages_.size()); }
    void layOut(QVDeformationSprite& page, float slot) const;
    void highlight(std::optional<int> index);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded();
    void releaseTouch();

    engine::Size viewSize_;
    std::vector<Page> pages_;
    float position_ = 1;
    std::optional<int> highlighted_;

    bool touching_ = false;
    bool moved_ = false;
    bool forward_ = false; ///< the last drag went towards the later pages
    float gain_ = 0;
    float lastX_ = 0;
};
