/*
 * Derives the shape, order and opacity of the pages from a single number, the position. Touches
 * change it while a finger is down; after release the frame update carries it on to a whole page.
 * Both paths end in setPageIndex, which clamps the position, lays out the pages and reports the
 * nearest one. A highlighted page doubles as the record of a possible tap, so a drag cancels the
 * tap by removing the highlight.
 */
#include "framework/QVPerspectiveScrollView.h"

#include "engine/scene/Director.h"
#include "framework/QVDeformationSprite.h"
#include "framework/ShaderManager.h"

using namespace engine;

namespace {

/// The shapes of a page from the left edge to the right, as shares of the view: top left, bottom left, top right and
/// bottom right.
constexpr Vec2 kSlots[5][4] = {
    {{0, 0.97}, {0, 0.03}, {0, 0.8}, {0, 0.48}},  {{0, 0.97}, {0, 0.03}, {0.33, 0.9}, {0.33, 0.24}},
    {{0.13, 1}, {0.13, 0}, {0.87, 1}, {0.87, 0}}, {{0.67, 0.9}, {0.67, 0.24}, {1, 0.97}, {1, 0.03}},
    {{1, 0.8}, {1, 0.48}, {1, 0.97}, {1, 0.03}},
};
constexpr int kCenterSlot = 2;
constexpr int kLastSlot = 4;

constexpr float kDragThresholdInches = 0.05f;
constexpr float kReversalInches = 0.001f;
constexpr float kPagesPerInch = 0.44f;
constexpr float kLeastGain = 2;
constexpr float kMostGain = 4;
constexpr float kSnapPagesPerSecond = 3;

} // namespace

QVPerspectiveScrollView::QVPerspectiveScrollView(Size viewSize) : viewSize_(viewSize) {
    setIgnoreAnchorPointForPosition(false);
    setContentSize(viewSize);
    TouchListener* listener = addTouchListener([this](const Touch& touch) { return onTouchBegan(touch); });
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this] { onTouchEnded(); };
    listener->onCancelled = [this] { releaseTouch(); };
    listener->swallows = false;
}

void QVPerspectiveScrollView::onEnter() {
    Layer::onEnter();
    // A touch still marked as held would make onTouchBegan refuse every new one.
    if (touching_) releaseTouch();
}

void QVPerspectiveScrollView::addDetailSprite(QVDeformationSprite* page, bool clickable) {
    pages_.push_back({page, clickable});
    addChild(page);
    setPageIndex(position_);
}

void QVPerspectiveScrollView::clearData() {
    // Must come before the pages are cleared, because the highlight is an index into them.
    highlight(std::nullopt);
    pages_.clear();
    position_ = 1;
    gain_ = 0;
    touching_ = moved_ = forward_ = false;
}

void QVPerspectiveScrollView::setPageIndex(float position) {
    if (pages_.empty()) return;
    position_ = std::clamp(position, 0.0f, pageCount() + 1);
    // At position 1, page 0 gets slot 2, the centre, page 1 slot 3, and page 2 slot 4, where it is
    // hidden.
    for (int i = 0; i < std::ssize(pages_); ++i) layOut(*pages_[i].sprite, kCenterSlot + (i + 1) - position_);
    if (onPageChanged) onPageChanged(getTouchPage());
}

void QVPerspectiveScrollView::layOut(QVDeformationSprite& page, float slot) const {
    // The strict bounds also keep the lookup of row left + 1 inside the table: a visible slot is
    // below 4, so left is at most 3.
    page.setVisible(slot > 0 && slot < kLastSlot);
    if (!page.isVisible()) return;
    const int left = static_cast<int>(slot);
    const auto corner = [&](int index) {
        const Vec2 share = kSlots[left][index].lerp(kSlots[left + 1][index], slot - left);
        return Vec2(share.x * viewSize_.width, share.y * viewSize_.height);
    };
    page.setDrawQuadrangle(corner(0), corner(1), corner(2), corner(3));
    // Depth is 0 at the centre and below 2 for a visible page. A direct neighbour, at depth 1,
    // gets order 900 and opacity 127.
    const float depth = std::abs(slot - kCenterSlot);
    page.setLocalZOrder(static_cast<int>(1000 - depth * 100));
    page.setOpacity(static_cast<int>(255 - depth * 128));
}

void QVPerspectiveScrollView::setPageOffset(float delta) {
    const float target = position_ + delta;
    const float last = pageCount();
    // Only outward moves are damped; a move back towards the pages takes the last branch at full
    // length.
    if (target < 1 && delta < 0) {
        const float from = std::min(position_, 1.0f);
        const float rest = std::max(target, 0.0f) - from;
        setPageIndex(from + 0.1f * rest * (2 * from - rest));
    } else if (target > last && delta > 0) {
        const float from = std::max(position_, last);
        const float rest = std::min(target, last + 1) - from;
        // With 3 pages, a pull of 0.5 from position 3 moves 0.1 * 0.5 * (2 - 0.5) = 0.075.
        setPageIndex(from + 0.1f * rest * (2 * (last + 1 - from) - rest));
    } else {
        setPageIndex(target);
    }
}

int QVPerspectiveScrollView::getTouchPage() const {
    // Positions start at 1 and indices at 0, so 2.6 rounds to 3 and gives index 2. The result is 0
    // without pages too, so callers must check for that before indexing.
    return std::max(static_cast<int>(std::min(std::round(position_), pageCount())) - 1, 0);
}

bool QVPerspectiveScrollView::isTouchPage() const { return std::abs(std::round(position_) - position_) < 0.01f; }

Rect QVPerspectiveScrollView::getViewRect() const { return {getContentCenter() - viewSize_.center(), viewSize_}; }

bool QVPerspectiveScrollView::insideViewRect(const Touch& touch) const {
    return getViewRect().contains(convertTouchToNodeSpace(touch));
}

bool QVPerspectiveScrollView::insideMidPageRect(const Touch& touch) const {
    const float margin = kSlots[kCenterSlot][0].x * viewSize_.width;
    return Rect({}, viewSize_).expanded(-margin, 0).contains(convertTouchToNodeSpace(touch));
}

void QVPerspectiveScrollView::highlight(std::optional<int> index) {
    ShaderManager* shaders = ShaderManager::getInstance();
    if (highlighted_) pages_[*highlighted_].sprite->setShaderProgram(shaders->getDefaultShader());
    highlighted_ = index;
    if (index) pages_[*index].sprite->setShaderProgram(shaders->getShader(ShaderType::HighLight));
}

bool QVPerspectiveScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisible() || pages_.empty() || touching_ || !insideViewRect(touch)) return false;
    touching_ = true;
    lastX_ = convertTouchToNodeSpace(touch).x;
    gain_ = kLeastGain;
    if (onPageClicked && isTouchPage() && insideMidPageRect(touch) && pages_[getTouchPage()].clickable) {
        highlight(getTouchPage());
    }
    return true;
}

void QVPerspectiveScrollView::onTouchMoved(const Touch& touch) {
    if (!isVisible() || !touching_) return;
    const float x = convertTouchToNodeSpace(touch).x;
    const float inches = (lastX_ - x) / Director::getInstance()->getDpi();
    // lastX_ stays put until the threshold is passed, so small steps add up.
    if (!moved_ && std::abs(inches) < kDragThresholdInches) return;
    lastX_ = x;
    // The move that passes the threshold only sets the direction and cancels the tap; its distance
    // is not scrolled.
    if (!std::exchange(moved_, true)) {
        forward_ = inches > 0;
        return highlight(std::nullopt);
    }
    const float before = gain_;
    if (std::abs(inches) >= kReversalInches && (inches > 0) != forward_) {
        forward_ = inches > 0;
        gain_ = kLeastGain;
    } else {
        // Moving 0.1 inch onward adds 0.44, so a gain of 2 becomes 2.44 and the pages move 0.1 *
        // 0.44 * 2.22, about 0.098.
        gain_ = std::min(gain_ + std::abs(inches) * kPagesPerInch * 10, kMostGain);
    }
    if (insideViewRect(touch)) setPageOffset(inches * kPagesPerInch * (before + gain_) / 2);
}

void QVPerspectiveScrollView::onTouchEnded() {
    // Copied first, since releaseTouch clears the highlight.
    const std::optional<int> tapped = highlighted_;
    releaseTouch();
    if (tapped && onPageClicked) onPageClicked(*tapped);
}

void QVPerspectiveScrollView::releaseTouch() {
    highlight(std::nullopt);
    touching_ = moved_ = false;
    scheduleUpdate();
}

void QVPerspectiveScrollView::update(float dt) {
    if (touching_) return unscheduleUpdate();
    if (pages_.empty()) return;
    const float whole = std::floor(position_);
    // The snap follows the last drag: from 2.3 it goes to 3 after a forward drag and to 2 after a
    // backward one. The margin of 0.01 keeps a page that is almost centred: 2.005 still goes to 2
    // when forward.
    const bool goesOn = position_ - whole > (forward_ ? 0.01f : 0.99f);
    const float goal = std::clamp(goesOn ? whole + 1 : whole, 1.0f, pageCount());
    const float reach = kSnapPagesPerSecond * dt;
    // The step is limited by time, at 60 frames a second to 0.05 pages, and the clamp lands on the
    // goal without passing it.
    setPageIndex(std::clamp(goal, position_ - reach, position_ + reach));
}
