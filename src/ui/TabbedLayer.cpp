/*
 * Supplies the backdrop, sheets and tabs that tabbed screens share, and reports the time on show.
 * A tab's index in tabs_ is also its place in the row and its tag. Tapping a tab only calls its
 * open function; currentTab_ and the pictures change when changeTabAction is called.
 */
#include "ui/TabbedLayer.h"

#include <cmath>

#include "app/StatisticAdapter.h"
#include "economy/screens/CrystalWidget.h"
#include "engine/render/TextureCache.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kBackground[] = "images/ui_bg.png";
constexpr char kRaisedTab[] = "ui_nav_unselect.png";
constexpr char kLoweredTab[] = "ui_nav_selected.png";

// Tabs stand 166 design units apart, so index 2 is at 187 + 332 = 519.
Spot tabSpot(int index) { return onScreen(187 + 166 * index, 481).anchored(0.5, 0); }

/// The tab is stretched with the window, and its title is not.
void dressTab(Node* tab, const std::string& titleKey) {
    stretch(tab);
    Label* title = addText(tab, titleKey, FntName::Title, centerOf(tab).shifted(-2, -7).named("title"));
    // A child inherits its parent's scale, so the tab's is divided out, which is why stretch comes
    // first. With a tab stretched to 1.2 by 1 and a minScale of 1, the title gets 0.671 by 0.8055
    // and shows undistorted.
    const float scale = 0.8055f * minScale();
    title->setScaleX(scale / tab->getScaleX());
    title->setScaleY(scale / tab->getScaleY());
    shrinkToWidth(title, tab->getContentSize().width - 20);
}

} // namespace

void TabbedLayer::onEnter() {
    GameUILayer::onEnter();
    if (!pageName_.empty()) StatisticAdapter::beginLogPageView(pageName_);
}

void TabbedLayer::onExit() {
    GameUILayer::onExit();
    // The background does not stay in the texture cache once the screen is left.
    TextureCache::getInstance()->removeTextureForKey(kBackground);
    if (!pageName_.empty()) StatisticAdapter::endLogPageView(pageName_);
}

void TabbedLayer::addBackdrop(MenuCallback onBackTapped) {
    addBackground(this, kBackground);
    MenuItem* back = addBackButton(this);
    if (onBackTapped) back->setCallback(std::move(onBackTapped));
}

void TabbedLayer::addSheet(float x, float width) {
    stretch(addPanel(this, "ui_paper_9.png", {width, 435}, onScreen(x, 245), {147, 66, 147, 66}));
}

void TabbedLayer::addListAndDetailSheets() {
    addSheet(302, 526);
    addSheet(749, 347);
}

void TabbedLayer::addCrystalBar() { addChild(CrystalWidget::createWithShopButton()); }

// This tab is a picture and not a button. It is not entered in tabs_, so changeTabAction cannot
// reach it, and it takes the place of index 0.
void TabbedLayer::addTitleTab(const std::string& titleKey) {
    dressTab(addPicture(this, kRaisedTab, tabSpot(0)), titleKey);
}

MenuItem* TabbedLayer::addTab(const std::string& titleKey, std::function<void()> open) {
    // Read before the tab is added, so the first tab gets 0.
    const int index = static_cast<int>(tabs_.size());
    MenuItem* tab =
        addPlainButton(this, kRaisedTab, tabSpot(index).tagged(index), [this, index, open = std::move(open)] {
            corvane::playEffect("ui_select");
            if (index != currentTab_) open();
        });
    dressTab(tab, titleKey);
    return tabs_.emplace_back(tab);
}

void TabbedLayer::changeTabAction(int tab) {
    constexpr float kSlideTime = 0.08f;
    // The tab must have been added already. The first call finds kNoTab as the former one, so it
    // lowers a tab and raises none.
    const int former = std::exchange(currentTab_, tab);
    if (former == tab) return;

    setButtonPicture(tabs_.at(tab), kLoweredTab);
    tabs_[tab]->runAction(moveBy(kSlideTime, toScreen({0, -9})));
    if (former == kNoTab) return;
    tabs_[former]->runAction(sequence(moveBy(kSlideTime, toScreen({0, 9})), call([this, former] {
                                          // If the player returns within the slide, the former tab
                                          // is current again and must keep its lowered picture.
                                          if (former != currentTab_) setButtonPicture(tabs_[former], kRaisedTab);
                                      })));
}

// With a scale of 1, a line of thickness 4 from (100, 200) to (160, 200) becomes a panel of 64 by
// 4 around (130, 200). Slanted points would give a filled box, since both spans go into the size.
void TabbedLayer::createTreeLine(Node* parent, Vec2 from, Vec2 to, float thickness) {
    const Vec2 span = toScreen(to - from);
    const float width = thickness * minScale();
    // Half a width more at each end fills the corner where two lines meet.
    const Size size(std::abs(span.x) + width, std::abs(span.y) + width);
    addPanel(parent, "ui_line.png", size, toScreen((from + to) * 0.5f), {2, 2, 2, 2});
    corvane::cvlog("line contensize x:%f y:%f", size.width, size.height);
}
