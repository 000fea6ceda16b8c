/*
 * Loads a small skeleton from JSON and checks its poses, events, bound nodes, skins and drawing.
 * The fixture writes a sheet of two coloured squares, builds the knight at (50, 50) and records
 * the names of its events and ends. The tests choose an animation and move time forward by hand
 * with advance(), so each pose can be worked out from the keys. Bone positions are relative to the
 * knight, while colours are read at points of the canvas.
 */
#include "engine/render/LayerColor.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Canvas.h"

using namespace engine;
using namespace testing;

namespace {

// In the setup pose the hand lies at 10 + 20 = 30 to the right of the root. The arm's scaleY of 2
// is passed on to it. Keys and events without a time count as time 0.
constexpr char kKnight[] = R"({
  "width": 30, "height": 50,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "scaleY": 2},
            {"name": "hand", "parent": "arm", "x": 20}],
  "slots": [{"name": "weapon", "bone": "hand", "attachment": "sword"},
            {"name": "glow", "bone": "root", "attachment": "green", "additive": true},
            {"name": "button", "bone": "hand"}],
  "skins": {"gold": {"weapon": {"sword": {"path": "green"}}},
            "default": {"weapon": {"sword": {"path": "red"}}, "glow": {"green": {"y": -30}},
                        "button": {"area": {"type": "boundingbox", "vertices": [5, 6, 45, 6, 45, 26, 5, 26]}}}},
  "animations": {
    "swing": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}},
              "events": [{"time": 1, "name": "last"}, {"name": "first"}, {"time": 0.5, "name": "hit", "int": 7}]},
    "hop": {"duration": 4,
            "bones": {"root": {"translate": [{"time": 1, "y": 10, "curve": "stepped"},
                                             {"time": 2, "y": 20, "curve": [0.5, 0, 1, 0.5]}, {"time": 3, "y": 30}]}}},
    "vanish": {"slots": {"weapon": {"color": [{"time": 0}, {"time": 1, "color": "ffffff00"}],
                                    "attachment": [{"time": 0.75, "name": null}]}}}}})";

// Measures the distance in the plane, which leaves room for expected values rounded to two
// decimals.
MATCHER_P2(IsNear, x, y, "") { return arg.distance(Vec2(x, y)) < 0.02f; }

class Skeletons : public Canvas {
protected:
    Skeletons() {
        writePicture("atlas.png", {{kR, kG}}, 20, 2);
        writeSheet("parts.atlas", "atlas.png", {{"red", "0 0 0 20 20 0 0 20 20"}, {"green", "0 20 0 20 20 0 0 20 20"}});
        knight_ = placed(load(kKnight), {50, 50});
        knight_->setEventListener([this](const SkeletonEvent& event) { heard_.push_back(event.name); });
        knight_->setEndListener([this] { heard_.push_back("end"); });
    }

    SkeletonAnimation* load(std::string_view json) {
        writeFile("skeleton.json", json);
        // For a refused file the result is null and error_ holds the reason.
        return SkeletonAnimation::create(loadSkeletonData("skeleton.json", *loadSpriteSheet("parts.atlas"), error_));
    }

    RefPtr<SkeletonAnimation> knight_;
    std::vector<std::string> heard_;
    std::string error_;
};

TEST_F(Skeletons, TellsItsMeasuresWithoutPlaying) {
    EXPECT_EQ(knight_->getContentSize(), Size(30, 50));
    EXPECT_EQ(knight_->getAnimationDuration("swing"), 1);
    // The stated duration of 4 counts, although the last key is at 3. "swing" states none and ends
    // with its last key.
    EXPECT_EQ(knight_->getAnimationDuration("hop"), 4);
    // Events are sorted by time, so "hit" is second here although the file lists it last.
    EXPECT_THAT(knight_->getAnimationEvents("swing").at(1), FieldsAre(0.5f, "hit", 7, 0, ""));
    EXPECT_EQ(knight_->getSlotRect("button"), Rect(5, 6, 40, 20));
    EXPECT_EQ(knight_->getSlotRect("weapon"), std::nullopt);
    EXPECT_FALSE(knight_->setAnimation("dance", false));
    EXPECT_THAT(missing_, ElementsAre("animation dance"));
}

TEST_F(Skeletons, BonesFollowTheirParentsAndHoldTheLastPose) {
    knight_->setAnimation("swing", false);
    knight_->setTimeScale(2);
    knight_->advance(0.25f);
    // A quarter second at double speed is time 0.5, so the arm stands at 45 degrees and the hand
    // at 10 + 20 * 0.7071 = 24.14 across and 14.14 up.
    EXPECT_THAT(knight_->getBonePosition("hand"), IsNear(24.14, 14.14));
    knight_->advance(9);
    knight_->clearTracks();
    knight_->setFlippedX(true);
    // Clearing the tracks keeps the pose reached, an arm turned by 90 degrees, and flipping only
    // changes the sign of x.
    EXPECT_THAT(knight_->getBonePosition("hand"), IsNear(-10, 20));
    EXPECT_THAT(knight_->getBoneLocalPosition("hand"), IsNear(20, 0));
    knight_->setToSetupPose();
    EXPECT_THAT(knight_->getBonePosition("hand"), IsNear(-30, 0));
}

TEST_F(Skeletons, KeysStepCurveAndHold) {
    // Before the first key the setup pose holds, and a stepped key keeps its value up to the next
    // one. At 2.6875 the curve's parameter is 0.5, where x is 0.6875 and y is 0.3125, so the bone
    // has gone 3.125 of the 10 units from 20 to 30. After the last key its value stays.
    for (const auto& [time, y] : {std::pair{0.5f, 0.0}, {1.9f, 10}, {2.6875f, 23.125}, {3.5f, 30}}) {
        knight_->setAnimation("hop", false);
        knight_->advance(time);
        EXPECT_THAT(knight_->getBonePosition("root"), IsNear(0, y)) << time;
    }
}

TEST_F(Skeletons, EveryEventComesOnceAPlay) {
    knight_->setAnimation("swing", false);
    knight_->advance(0);
    // Even the event at time 0 waits until time really moves.
    EXPECT_THAT(heard_, IsEmpty());
    for (int frame = 0; frame < 60; ++frame) knight_->advance(1.0f / 60);
    EXPECT_THAT(heard_, ElementsAre("first", "hit", "last", "end"));
    knight_->advance(1);
    EXPECT_THAT(heard_, SizeIs(4));

    heard_.clear();
    knight_->setAnimation("swing", true);
    knight_->advance(1.6f);
    // A loop reports its end at every turn: 1.6 seconds cover one whole play and the first 0.6 of
    // the next.
    EXPECT_THAT(heard_, ElementsAre("first", "hit", "last", "end", "first", "hit"));
}

TEST_F(Skeletons, ListenerMayChangeTheAnimationOrDropTheNode) {
    knight_->setEventListener([this] { knight_->setAnimation("hop", false); });
    knight_->setAnimation("swing", false);
    knight_->advance(2);
    // The first event swaps the animation, so neither the rest of "swing" nor its end may be
    // reported.
    EXPECT_THAT(heard_, IsEmpty());

    const WeakPtr<SkeletonAnimation> watched = knight_;
    // Emptying the frame pool leaves knight_ as the only owner. The end listener then drops that
    // one while advance() is still running.
    drainFramePool();
    knight_->setEndListener([this] { knight_.reset(); });
    watched->advance(5);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(Skeletons, BoundNodeTakesPlaceAndScaleButNoRotation) {
    auto *bound = Node::create(), *lost = Node::create();
    knight_->bindNodeToBone(bound, "hand");
    knight_->bindNodeToBone(lost, "tail");
    // A bound node stays hidden at scale 0 until a pose is applied, and for good if its bone does
    // not exist.
    EXPECT_EQ(bound->getScale(), 0);
    knight_->setAnimation("swing", false);
    knight_->advance(1);
    EXPECT_THAT(bound->getPosition(), IsNear(10, 20));
    // The scale of 2 comes from the arm, the hand's parent; the turn of 90 degrees is left out.
    EXPECT_THAT(std::tuple(bound->getScaleX(), bound->getScaleY(), bound->getRotation()), FieldsAre(1, 2, 0));
    EXPECT_EQ(lost->getScale(), 0);
}

TEST_F(Skeletons, BoundNodeFadesWithTheSlotItIsToldTo) {
    auto *fading = Node::create(), *steady = Node::create();
    knight_->bindNodeToBone(fading, "hand", "weapon");
    knight_->bindNodeToBone(steady, "hand");
    knight_->setAnimation("vanish", false);
    knight_->advance(0.5f);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(fading->getOpacity(), 128);
    knight_->advance(0.5f);
    EXPECT_EQ(fading->getOpacity(), 0);
    EXPECT_EQ(steady->getOpacity(), 255);
}

TEST_F(Skeletons, DrawsSkinsTintsAndLight) {
    draw({LayerColor::create(kB), knight_});
    // The square is 10 high and doubled by the arm, so it reaches 10 above the hand: 58 is inside
    // and 62 outside.
    EXPECT_EQ(colorsAt({{80, 50}, {80, 58}, {80, 62}}), "RRB");
    // The glow adds its green to the blue behind it rather than covering it.
    EXPECT_THAT(at(50, 20), IsAbout(0, 255, 255));

    EXPECT_TRUE(knight_->setSkin("gold"));
    knight_->setAnimation("vanish", false);
    knight_->advance(0.5f);
    draw({knight_});
    EXPECT_THAT(at(80, 50), IsAbout(0, 128, 0));
    // The gold skin has nothing for the glow, which therefore still comes from the default skin.
    EXPECT_EQ(colorsAt({{50, 20}}), "G");
    // This brings the time to 0.8, past the key at 0.75 that removes the attachment.
    knight_->advance(0.3f);
    draw({knight_});
    EXPECT_EQ(colorsAt({{80, 50}}), "K");
}

TEST_F(Skeletons, BrokenFileIsRefusedWithItsReason) {
    const std::string start = R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], )";
    const std::pair<std::string, const char*> cases[] = {
        {"{", "Missing"},
        {"[]", "expected an object"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "unknown bone"},
        {R"({"bones": [{"x": "far"}]})", "wrong type"},
        {start + R"("skins": {"default": {"s": {"axe": {}}}}})", "atlas has no"},
        {start + R"("skins": {"default": {"s": {"b": {"type": "boundingbox"}}}}})", "points"},
        {start + R"("animations": {"x": {"slots": {"s": {"color": [{"color": "red"}]}}}}})", "colour"},
        {start + R"("animations": {"x": {"bones": {"a": {"rotate": [{"time": 1}, {}]}}}}})", "order"},
    };
    for (const auto& [json, reason] : cases) {
        EXPECT_EQ(load(json), nullptr) << json;
        EXPECT_THAT(error_, HasSubstr(reason));
    }
}

} // namespace
