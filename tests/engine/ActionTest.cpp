/*
 * Runs actions on stage nodes in steps of chosen length, then checks where the nodes are and which
 * calls were heard. A test passes an action to start(), lets time pass with step() and compares
 * the node's state or the letters that note() left in events_. Several tests take a step longer
 * than the whole action, since calls, stops and removals due within one step must still take
 * effect in order.
 */
#include "engine/Stage.h"

using namespace engine;

namespace {

class ActionTest : public Stage {
protected:
    /// Starts the action on a new node. An action's first step takes no time, so that is run too.
    Node* start(Action* action) {
        Node* node = add();
        node->runAction(action);
        step(0);
        return node;
    }
};

TEST_F(ActionTest, EachTweenIsWhereItsCurveSaysHalfwayAndLandsExactly) {
    // Worked out for t = 0.5: the single jump is at its peak of 40, the bezier at y = 3/8 * 80 +
    // 3/8 * 80 = 60, easeIn at 0.5^2 = 0.25, easeSineOut at sin(45°) = 0.70711, and two of the
    // four repeats are done.
    const struct {
        const char* name;
        Action* (*make)();
        Vec2 halfway;
    } cases[] = {
        {"move",
         [] {
             return moveTo(1, {100, 0});
         },
         {50, 0}},
        {"jump",
         [] {
             return jumpBy(1, {100, 0}, 40, 1);
         },
         {50, 40}},
        {"bezier",
         [] {
             return bezierBy(1, {{0, 80}, {100, 80}, {100, 0}});
         },
         {50, 60}},
        {"easeIn",
         [] {
             return easeIn(moveBy(1, {100, 0}), 2);
         },
         {25, 0}},
        {"easeSineOut",
         [] {
             return easeSineOut(moveBy(1, {100, 0}));
         },
         {70.711f, 0}},
        {"repeat",
         [] {
             return repeat(moveBy(0.25f, {25, 0}), 4);
         },
         {50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = start(c.make());
        step(0.5f);
        EXPECT_NEAR(node->getPositionX(), c.halfway.x, 0.01);
        EXPECT_NEAR(node->getPositionY(), c.halfway.y, 0.01);
        // Goes 4.5 seconds past the end, so a tween that ran on would miss its target.
        step(5);
        EXPECT_NEAR(node->getPositionX(), 100, 0.001);
        EXPECT_NEAR(node->getPositionY(), 0, 0.001);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, ALongStepSkipsNoCallAndRepeatsNone) {
    start(sequence(call(note("a")), delay(1), spawn(call(note("b")), sequence(delay(1), call(note("c")))),
                   repeat(sequence(delay(0.1f), call(note("r"))), 3)));
    // b falls due at 1 s, c at 2 s and the three r at 2.1, 2.2 and 2.3 s, all inside the first
    // step. The second step would reveal a repeated call.
    step(60, 2);
    EXPECT_EQ(events_, "abcrrr");
}

TEST_F(ActionTest, AnEndlessRepeatDoesNotDrift) {
    start(repeatForever(sequence(delay(0.5f), call(note("x")))));
    // These steps add up to 30.15 s, or 60 rounds of 0.5 s. If each round dropped its leftover
    // time it would last 17 steps, giving only 59 calls.
    step(0.03f, 1005);
    EXPECT_EQ(events_.size(), 60u);
}

TEST_F(ActionTest, AnActionMayStopItselfOrRemoveItsNode) {
    start(sequence(delay(1), call([](Node* node) { node->stopAllActions(); }), delay(1), call(note("stopped"))));
    const WeakPtr<Node> removed = start(sequence(delay(1), removeSelf(), delay(1), call(note("removed"))));
    // Three seconds pass, though both notes would have been due after two.
    step(0.5f, 6);
    EXPECT_EQ(events_, "");
    EXPECT_FALSE(removed.get());
}

TEST_F(ActionTest, NothingRunsOnAfterTheNodeIsCleanedUpNotEvenWhatFallsDueInTheSameStep) {
    const auto stop = [] { return call([](Node* node) { node->stopAllActions(); }); };
    const auto dropParent = [] { return call([](Node* node) { node->getParent()->removeFromParent(); }); };
    const struct {
        const char* name;
        std::function<Action*()> make;
        const char* heard = "";
    } cases[] = {
        {"removed", [&] { return sequence(removeSelf(), call(note("x"))); }},
        {"stopped", [&] { return sequence(delay(1), stop(), call(note("x")), delay(0), call(note("y"))); }},
        {"parent", [&] { return sequence(dropParent(), call(note("x"))); }},
        {"spawned", [&] { return spawn(sequence(delay(1), removeSelf()), sequence(delay(1), call(note("x")))); }},
        {"repeated", [&] { return repeat(sequence(call(note("r")), removeSelf()), 3); }, "r"},
        {"eased", [&] { return easeIn(sequence(delay(1), removeSelf(), call(note("x"))), 2); }},
        {"forever", [&] { return repeatForever(sequence(delay(0.1f), call(note("f")), stop(), call(note("x")))); },
         "f"},
    };
    for (const auto& [name, make, heard] : cases) {
        // The action runs on a child, so that the "parent" case can remove the node above the one
        // that is running it.
        Node* parent = add();
        parent->addChild(Node::create());
        parent->getChildren().front()->runAction(make());
        step(0);
        step(2);
        EXPECT_EQ(takeEvents(), heard) << name;
    }

    // Run again, a stopped action starts afresh, and all of it runs.
    const RefPtr<Action> reused = repeat(sequence(delay(1), call(note("a"))), 2);
    // Stopped before its first delay ends, the action must keep no progress: the second run has to
    // give both rounds, at 1 s and 2 s.
    start(reused)->stopAllActions();
    start(reused);
    step(1, 2);
    EXPECT_EQ(takeEvents(), "aa");
}

TEST_F(ActionTest, APausedNodeKeepsItsPlaceAndATagStopsOnlyItsAction) {
    Node* node = start(moveBy(1, {100, 0}));
    node->runAction(fadeOut(1), 7);
    node->stopActionByTag(7);
    node->pause();
    step(0.5f);
    node->resume();
    // Only this quarter second counts, hence x = 25. The half second spent paused must not be
    // caught up on.
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getOpacity(), 255);
}

} // namespace
