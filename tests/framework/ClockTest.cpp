/*
 * Checks how time reaches a battle and the skeleton animations played in it. The first tests drive
 * Game directly and record the steps and callbacks it gives out. The skeleton tests write a
 * one-bone animation to scratch files, run it as an action and read elapsed time from how far the
 * bone has moved. The last test covers the frame lists of AnimationProto, which need neither.
 */
#include "engine/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/AnimationProto.h"
#include "framework/Game.h"
#include "framework/ResolutionMgr.h"
#include "framework/SkAnimate.h"
#include "framework/Xml.h"
#include "support/Frames.h"
#include "support/ScratchAssets.h"

using namespace corvane;
using namespace engine;
using namespace testing;

namespace {

using Clock = ScratchAssets;

TEST_F(Clock, BulletTimeIsSpentAtGameSpeedAndEndsOnAFullStep) {
    std::vector<float> steps;
    Game game;
    game.setOnGameUpdate([&](float dt) { steps.push_back(dt); });
    game.setGameSpeed(2);
    game.setBulletTime(0.05f);
    game.setBulletTime(0.05f);
    for (int i = 0; i < 4; ++i) game.update(0.015f);
    // A full step is 0.015 * 2 = 0.03 and a slowed one a fifth of that. Spent at 0.03 an update,
    // the two calls together, 0.1, leave 0.07, 0.04 and 0.01; the fourth update uses up the rest
    // and already runs at full speed.
    EXPECT_THAT(steps, Pointwise(FloatNear(1e-6f), {0.006f, 0.006f, 0.006f, 0.03f}));
    EXPECT_EQ(game.getBulletTime(), 0);
}

TEST_F(Clock, ADecidedBattleCannotBePausedOrResumed) {
    std::string calls;
    Game game;
    game.setOnGamePause([&] { calls += 'p'; });
    game.setOnGameResume([&] { calls += 'r'; });
    game.start();
    game.pause();
    EXPECT_TRUE(game.isPause() && !game.isPlaying());
    game.resume();
    game.win();
    // After the win neither call reaches its callback, so each letter stands in the record just
    // once.
    game.pause();
    game.resume();
    EXPECT_EQ(calls, "pr");
    EXPECT_FALSE(game.isPause() || game.isPlaying());
}

class SkeletonAction : public ScratchAssets {
protected:
    SkeletonAction() {
        writePicture("page.png", {{kR}}, 4);
        writeSheet("a.atlas", "page.png", {{"red", "0 0 0 4 4 0 0 4 4"}});
        writeFile("a.json", R"({"bones": [{"name": "root"}], "animations": {"walk": {
            "bones": {"root": {"translate": [{"time": 0}, {"time": 1.2, "x": 120}]}},
            "events": [{"time": 0.2, "name": "step"}, {"time": 0.5, "name": "KEYFRAME"}]}}})");
    }

    static SkeletonAnimation* skeleton() {
        return ResolutionMgr::getInstance()->makeSkeletonAnimation("a.json", "a.atlas");
    }
    // The root bone moves 120 units in 1.2 seconds, so a distance of 100 stands for one second of
    // animation.
    static float walked(const SkeletonAnimation* node) { return node->getBonePosition("root").x; }
};

TEST_F(SkeletonAction, ItsTimesFollowTheTimeScale) {
    SkeletonAnimation* node = skeleton();
    const SkAnimate* action = SkAnimate::createFor(node, "walk", 2);
    // A time scale of 2 halves each time: the duration 1.2 becomes 0.6, KEYFRAME at 0.5 becomes
    // 0.25 and step at 0.2 becomes 0.1. An unknown event gives the whole duration.
    EXPECT_FLOAT_EQ(action->getDuration(), 0.6f);
    EXPECT_FLOAT_EQ(action->getKeyFrameTime(), 0.25f);
    EXPECT_FLOAT_EQ(action->getKeyFrameTime("step", node), 0.1f);
    EXPECT_FLOAT_EQ(action->getKeyFrameTime("unknown", node), 0.6f);
    EXPECT_EQ(SkAnimate::createFor(Node::create(), "walk")->getDuration(), 0);
    EXPECT_EQ(ResolutionMgr::getInstance()->makeSkeletonAnimation("absent.json", "a.atlas"), nullptr);
}

TEST_F(SkeletonAction, MovesItsLayersOnTheBattleClockAlone) {
    SkeletonAnimation *node = skeleton(), *layer = skeleton(), *other = skeleton();
    node->addChild(layer, 0, SkAnimate::kSubNodeName);
    node->addChild(other);
    stage(node);
    Game game;
    // Set before runAction, so that the action runs on the game's manager: the ten frames below
    // must not move it, only game.update does.
    node->setActionManager(game.getActionManager());
    std::vector<std::string> events;
    SkAnimate* action = SkAnimate::create("walk", 0, 2);
    action->setEventCallback([&](SkAnimate&, const std::string& name) { events.push_back(name); });
    node->runAction(action);

    runFrames(10);
    game.update(0.3f);
    EXPECT_EQ(walked(node), 0) << "the first step takes no time";
    game.update(0.3f);
    // 0.3 seconds give 30 units. The child added under kSubNodeName moves along, the other stays.
    // The event at 0.2 has passed, the one at 0.5 has not.
    EXPECT_THAT((std::array{walked(node), walked(layer), walked(other)}), Pointwise(FloatNear(0.01f), {30, 30, 0}));
    EXPECT_THAT(events, ElementsAre("step"));
    game.update(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0) << "a looping action still lasts one play";
}

TEST_F(SkeletonAction, PlaysWithinASequence) {
    SkeletonAnimation* node = skeleton();
    stage(node);
    node->runAction(sequence(delay(0.5f), SkAnimate::createFor(node, "walk")));
    // Half a second of delay leaves 0.6 seconds of walking, or 60 units. The extra frame makes up
    // for a first step that takes no time.
    runSeconds(1.1f + kFrame);
    EXPECT_NEAR(walked(node), 60, 0.5);
}

TEST(AnimationProto, ListsItsFramesFromChildrenOrAFormat) {
    const auto load = [](const char* text) {
        AnimationProto proto;
        // The numbers are defaults for attributes the element leaves out: here the first frame is
        // 1, there are three frames and the interval is 0.125.
        proto.load(xml::parse(text), 1, 3, 1, 0.125f);
        return proto;
    };
    const AnimationProto stepped = load(R"(<a key="k" format="f%02d.png" step="2" keyFrame="9"/>)");
    EXPECT_THAT(stepped.frames, ElementsAre("f01.png", "f03.png", "f05.png"));
    // A keyFrame of 9 is brought down to the number of frames.
    EXPECT_EQ(stepped.keyFrame, 3u);
    EXPECT_EQ(stepped.interval, 0.125f);
    EXPECT_THAT(load(R"(<a key="k" format="f%d"><frame key="x"/><frame/></a>)").frames, ElementsAre("x"));
    // Only the first number placeholder is filled in; %n and a second %s stay as they are written.
    EXPECT_THAT(load(R"(<a key="k" format="%n%s%s" count="1"/>)").frames, ElementsAre("%n1%s"));
    EXPECT_THAT(load(R"(<a key="k" format="%d" step="0"/>)").frames, IsEmpty());
}

} // namespace
