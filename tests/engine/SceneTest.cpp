/*
 * Tests the scene graph and what runs it: node lifetime, coordinates, drawing order, scene
 * changes, timers and notifications. Most tests schedule or subscribe callbacks that append a mark
 * to the stage's event string, step some frames and compare the string, so that both the number
 * and the order of calls are checked. Scene changes and the release of unowned nodes take effect
 * only as a frame is stepped, which is why even a step of zero seconds matters.
 */
#include "engine/Stage.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

using SceneTest = Stage;

/// Notes its entries and exits as "+name" and "-name".
class Witness final : public Scene {
public:
    // The string belongs to the fixture and is held by reference, so it must outlive the scene.
    Witness(std::string& events, const std::string& name) : events_(events) { setName(name); }
    void onEnter() override {
        Scene::onEnter();
        events_ += "+" + getName();
    }
    void onExit() override {
        Scene::onExit();
        events_ += "-" + getName();
    }

private:
    std::string& events_;
};

TEST_F(SceneTest, ANodeLivesToTheEndOfItsFrameOrWhileItIsOwned) {
    const WeakPtr<Node> loose = Node::create();
    const WeakPtr<Node> child = add();
    EXPECT_TRUE(loose.get());
    step(0);
    EXPECT_FALSE(loose.get());
    ASSERT_TRUE(child.get());
    child.get()->removeFromParent();
    step(0);
    EXPECT_FALSE(child.get());
}

TEST_F(SceneTest, PointsPassThroughAnchorScaleAndClockwiseRotation) {
    Node* parent = add();
    parent->setContentSize({20, 10});
    parent->setAnchorPoint({0.5, 0.5});
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(20, 5);
    parent->addChild(child);

    // The child lies 10 right of the parent's centre. Scaled by 2 and turned a quarter clockwise,
    // that is 20 below (100, 100), hence y=80.
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).x, 100, 1e-3);
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).y, 80, 1e-3);
    EXPECT_NEAR(child->convertToNodeSpace({100, 70}).x, 5, 1e-3);
    // After the turn the 20 by 10 box covers x from 90 to 110 and y from 80 to 120.
    EXPECT_TRUE(parent->containsWorldPoint({105, 118}));
    EXPECT_FALSE(parent->containsWorldPoint({118, 105}));
}

TEST_F(SceneTest, ChildrenSortByZOrderAndThenByArrival) {
    for (const auto& [name, z] : {std::pair{"c", 1}, {"a", -1}, {"d", 1}, {"b", 0}})
        add(Node::create(), z)->setName(name);
    scene_->sortAllChildren();
    for (const RefPtr<Node>& child : scene_->getChildren()) events_ += child->getName();
    EXPECT_EQ(events_, "abcd");
}

TEST_F(SceneTest, ScenesChangeAtTheEndOfTheFrameAndACoveredOneStandsStill) {
    add()->schedule("tick", 0, note("."));
    director_.pushScene(make<Witness>(events_, "A"));
    EXPECT_EQ(takeEvents(), "");
    step(0.1f, 3);
    // One tick is heard because the frame that brings in A still runs the old scene; the two
    // frames after it are silent.
    EXPECT_EQ(takeEvents(), ".+A");

    director_.replaceScene(make<Witness>(events_, "B"));
    step(0.1f);
    director_.popScene();
    step(0.1f, 2);
    EXPECT_EQ(takeEvents(), "-A+B-B.");

    director_.popScene();
    step(0.1f);
    EXPECT_TRUE(director_.hasEnded());
}

TEST_F(SceneTest, TimersKeepTheirIntervalAndEndWithTheirNode) {
    Node* node = add();
    node->schedule("often", 0.25f, note("o"));
    node->scheduleOnce("once", 0.625f, note("1"));
    // Steps of 0.125 are exact in binary, so the times are hit without rounding: "o" at 0.25, 0.5,
    // 0.75 and 1, and "1" at 0.625.
    step(0.125f, 8);
    EXPECT_EQ(takeEvents(), "oo1oo");

    // The node leaves within its own timer, and "later", due in the same frame, must not run any
    // more.
    node->schedule("often", 0, [node] { node->removeFromParent(); });
    node->schedule("later", 0, note("never"));
    step(0.125f, 3);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(SceneTest, AnEndedGameLeavesNothingScheduledOrPostedToTheNext) {
    int neverTarget = 0;
    // The address serves only as a key for the timer.
    director_.getScheduler()->schedule(&neverTarget, "left", 0, note("timer"));
    director_.getScheduler()->post(note("reply"));
    director_.purge();
    director_.runWithScene(make<Scene>());
    step(0.1f, 2);
    EXPECT_EQ(takeEvents(), "");
    EXPECT_FALSE(director_.getScheduler()->isScheduled(&neverTarget, "left"));
}

TEST_F(SceneTest, ObserversMayComeAndGoWhileANotificationIsDelivered) {
    Subscription second, late;
    const Subscription first = subscribe("bell", [&] {
        events_ += "1";
        // An observer ended during delivery is skipped if its turn has not come, and one added
        // meanwhile waits for the next notification. So the first bell gives "1" alone.
        second.reset();
        if (!late) late = subscribe("bell", note("L"));
    });
    second = subscribe("bell", note("2"));
    postNotification("bell");
    EXPECT_EQ(takeEvents(), "1");

    // The observation is tied to its node, which nobody owns and which goes with the frame.
    Node::create()->observe("bell", note("gone"));
    step(0);
    postNotification("bell");
    EXPECT_EQ(takeEvents(), "1L");
}

TEST_F(SceneTest, ASubscriptionEndsWhenAnotherTakesItsPlaceButNotWhenMovedOntoItself) {
    Subscription kept = subscribe("bell", note("a"));
    Subscription& same = kept;
    kept = std::move(same);
    postNotification("bell");
    EXPECT_EQ(takeEvents(), "a");

    kept = subscribe("bell", note("b"));
    postNotification("bell");
    EXPECT_EQ(takeEvents(), "b");
}

} // namespace
