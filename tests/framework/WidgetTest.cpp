/*
 * Drives the framework's widgets on a 1280 by 720 stage with pictures the fixture writes itself,
 * and compares their scales, positions and callbacks with worked-out figures. Gestures reach a
 * widget through the director's event dispatcher or the tap and drag helpers, and animations move
 * on when a test runs some seconds. The factory and the dispatcher are shared singletons, so the
 * fixture sets the window size and prepares the factory again for each test. A second fixture adds
 * a carousel of three pages.
 */
#include "engine/Engine.h"
#include "engine/input/EventDispatcher.h"
#include "framework/Notifications.h"
#include "framework/QVAnimation.h"
#include "framework/QVDeformationSprite.h"
#include "framework/QVEditBox.h"
#include "framework/QVPerspectiveScrollView.h"
#include "framework/ResolutionMgr.h"
#include "framework/ScrollLayer.h"
#include "framework/TouchVelocityComputer.h"
#include "support/Frames.h"
#include "support/ScratchAssets.h"

using namespace corvane;
using namespace engine;
using namespace testing;

namespace {

class Widgets : public ScratchAssets {
protected:
    Widgets() {
        // The scales expected below belong to this size. They fit a design of 960 by 576: 1280 /
        // 960 is 4/3 and 720 / 576 is 1.25.
        Director::getInstance()->setWinSize({1280, 720});
        factory_->init();
        factory_->setDefaultSpriteName("default.png");
        writePicture("default.png", {{kR}}, 10);
        writePicture("button.png", {{kG}}, 40);
    }

    ResolutionMgr* factory_ = ResolutionMgr::getInstance();
    EventDispatcher* input_ = Director::getInstance()->getEventDispatcher();
};

TEST_F(Widgets, PicturesTakeTheSmallerScaleAndBackgroundsStretch) {
    // No such picture was written, so the default one of 10 by 10 stands in and the name is noted
    // in missing_. Its scale is the smaller of 4/3 and 1.25, which keeps its proportions.
    const Sprite* standIn = factory_->makeSprite("absent.png");
    EXPECT_EQ(standIn->getContentSize(), Size(10, 10));
    EXPECT_EQ(standIn->getScale(), 1.25f);
    EXPECT_THAT(missing_, Contains("picture absent.png"));

    Sprite* background = factory_->makeSprite("button.png");
    // Each axis takes its own scale here, so 40 by 40 is drawn as about 53 by 50.
    factory_->setBackground(Layer::create(), background);
    EXPECT_EQ(background->getPosition(), Vec2(640, 360));
    EXPECT_FLOAT_EQ(background->getScaleX(), 4.0f / 3);
    EXPECT_EQ(background->getScaleY(), 1.25f);
}

TEST_F(Widgets, ButtonsTakeTapsOverTheirScaledSize) {
    int taps = 0;
    Scene* scene = stage();
    MenuItem* button = factory_->createButtonUseHighLight(
        "button.png", "", "", [&] { ++taps; }, scene);
    button->setPosition(100, 100);
    // At 1.25 the 40 pixels cover 50, so the right edge lies at 125: 124 hits and 126 misses.
    // Unscaled, the edge would be at 120 and neither tap would count.
    tapAt({124, 100});
    tapAt({126, 100});
    EXPECT_EQ(taps, 1);
    EXPECT_NE(button->getSelectedImage(), nullptr);
    // The last argument decides the button's own scale: 1 within a scene, 1.25 without a parent.
    EXPECT_EQ(factory_->createButtonUseGreyScale("button.png", "", nullptr, scene)->getScale(), 1);
    EXPECT_EQ(factory_->createButtonUseGreyScale("button.png", "", nullptr, nullptr)->getScale(), 1.25f);
}

TEST_F(Widgets, ADialogOvershootsAndSettles) {
    Node* panel = Node::create();
    stage(panel);
    QVAnimation::playDialogAnimation(panel);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.2f);
    // The extra frame carries the run just past 0.15 seconds, where the panel is larger than its
    // final size.
    runSeconds(0.15f + kFrame);
    EXPECT_NEAR(panel->getScale(), 1.125, 1e-3);
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(panel->getScale(), 1);
}

TEST_F(Widgets, TheEditBoxPostsAnyTextButABlankOneUntrimmed) {
    // Declared before the subscription, so that it outlives the callback that refers to it.
    std::vector<std::string> texts;
    const auto heard =
        subscribe(Notify::kEditBoxOk, [&](const engine::Value& text) { texts.push_back(text.asString()); });
    for (const char* text : {"", " \t\n", " word "}) QVEditBox::onOK(text);
    EXPECT_THAT(texts, ElementsAre(" word "));
}

TEST_F(Widgets, AScrollLayerFollowsOneFingerWithinItsLimits) {
    ScrollLayer* layer = ScrollLayer::create();
    // The content is 300 wider than the window and just as high, so the offset runs from -300 to 0
    // across and stays 0 upwards. A drag of -200 at half speed gives -100.
    layer->setScrollRect({0, 0, 1280 + 300, 720});
    layer->setSpeed(0.5f);
    stage(layer);
    dragBetween({600, 300}, {400, 100});
    EXPECT_EQ(layer->getScrollOffset(), Vec2(-100, 0));
    // Half of -1200 would lead from -100 to -700; the limit stops it at -300.
    dragBetween({1200, 300}, {0, 300});
    EXPECT_EQ(layer->getScrollOffset(), Vec2(-300, 0));

    input_->touchBegan(0, {100, 100});
    input_->touchBegan(1, {200, 100});
    input_->touchEnded(1, {200, 100});
    // Were this finger still dragging, its 200 to the right would bring the offset to -200.
    input_->touchMoved(0, {300, 100});
    EXPECT_EQ(layer->getScrollOffset(), Vec2(-300, 0)) << "the finger that is left of two does not drag";
}

TEST_F(Widgets, APinchedLayerSpringsBackToItsLargestScale) {
    PanZoomLayer* layer = PanZoomLayer::create();
    layer->setMaxScale(2);
    layer->setMaxScaleDelta(0.5f);
    stage(layer);
    input_->touchBegan(0, {100, 100});
    input_->touchBegan(1, {200, 100});
    input_->touchMoved(1, {250, 100});
    EXPECT_FLOAT_EQ(layer->getScale(), 1.6f);
    // The fingers are now 800 apart, but the scale stops at the maximum plus the delta, 2 + 0.5.
    // The excess lasts only until a finger lifts.
    input_->touchMoved(1, {900, 100});
    EXPECT_FLOAT_EQ(layer->getScale(), 2.5f);
    input_->touchEnded(1, {900, 100});
    runSeconds(0.4f);
    EXPECT_FLOAT_EQ(layer->getScale(), 2);
}

TEST_F(Widgets, AFingersSpeedComesFromItsLastThreeSamples) {
    TouchVelocityComputer finger;
    finger.addTouchEvent({0, {-500, 0}});
    finger.addTouchEvent({1, {0, 0}});
    EXPECT_EQ(finger.computeVelocity(), Vec2());
    finger.addTouchEvent({1.25, {10, 0}});
    finger.addTouchEvent({1.5, {30, 0}});
    // From 1 to 1.5 seconds the finger went from 0 to 30, which is 60 a second. The first sample,
    // at -500, would have raised that to about 353, and the last two alone would give 80.
    EXPECT_EQ(finger.computeVelocity(), Vec2(60, 0));
}

class Carousel : public Widgets {
protected:
    Carousel() {
        for (int i = 0; i < 3; ++i) {
            pages_.push_back(QVDeformationSprite::create("button.png"));
            // The middle page is the one that takes no clicks.
            view_->addDetailSprite(pages_.back(), i != 1);
        }
        view_->onPageClicked = [this](int page) { clicks_.push_back(page); };
        view_->setPosition(640, 360);
        stage(view_);
    }

    auto look(int page) const { return std::pair(pages_[page]->getLocalZOrder(), pages_[page]->getOpacity()); }

    QVPerspectiveScrollView* view_ = QVPerspectiveScrollView::create({600, 300});
    std::vector<QVDeformationSprite*> pages_;
    std::vector<int> clicks_;
};

TEST_F(Carousel, PagesSinkAndFadeAwayFromTheMiddle) {
    // A page loses 100 of its order and half of its opacity for each page of distance from the
    // middle, so at a distance of 2 nothing is left to show.
    EXPECT_THAT((std::array{look(0), look(1)}), ElementsAre(Pair(1000, 255), Pair(900, 127)));
    EXPECT_FALSE(pages_[2]->isVisible());
    // Positions count from 1 here, while pages_ and the click callback count from 0: 1.5 is
    // halfway between the first two pages. The third is 1.5 away, hence 850 and a quarter of 255.
    view_->setPageIndex(1.5f);
    EXPECT_THAT((std::array{look(0), look(1), look(2)}), ElementsAre(Pair(950, 191), Pair(950, 191), Pair(850, 63)));
}

TEST_F(Carousel, AShortDragTurnsThePageAndOnlyClickablePagesTakeTaps) {
    const Vec2 middle = view_->getWorldBoundingBox().center();
    tapAt(middle);
    dragBetween(middle, middle - Vec2(30, 0));
    runSeconds(1);
    EXPECT_TRUE(view_->isTouchPage());
    EXPECT_EQ(view_->getTouchPage(), 1);
    // The second page is in the middle by now, so this tap adds nothing to the 0 of the first.
    tapAt(middle);
    EXPECT_THAT(clicks_, ElementsAre(0));
}

TEST_F(Carousel, SpringsBackFromBeyondItsEnd) {
    const Vec2 middle = view_->getWorldBoundingBox().center();
    // 3 is the last page, so the drag to the left pulls it past the end, where no page counts as
    // touched until it has sprung back.
    view_->setPageIndex(3);
    dragBetween(middle, middle - Vec2(250, 0));
    EXPECT_FALSE(view_->isTouchPage());
    runSeconds(1);
    EXPECT_THAT(look(2), Pair(1000, 255));
}

} // namespace
