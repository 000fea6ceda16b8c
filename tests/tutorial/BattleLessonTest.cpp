/*
 * Plays the battle lessons of the tutorial in a driven game session and checks what each asks of
 * the player, what it blocks and when it counts as finished. Most tests begin with a Lesson, whose
 * constructor starts a level and returns at the first hint; from there they let followHints move
 * the lessons on or touch fixed points themselves. The outcome is read from the texts and dialogs
 * on the screen, the pause flag of the game, and the lesson keys that TutorialAdapter still
 * reports as due.
 */
#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "drive/Bot.h"
#include "drive/Inspector.h"
#include "drive/Pupil.h"
#include "drive/Session.h"
#include "framework/Game.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialStep.h"
#include "ui/Layout.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

namespace {

using namespace TutorialKey;
using testing::ElementsAre;
using testing::IsEmpty;

bool shows(const char* words) { return inspect::findText(words).has_value(); }
bool isPaused() { return corvane::Game::getInstance()->isPause(); }

/// A level played for the first time, at its first hint.
struct Lesson : Session {
    explicit Lesson(int level, engine::Size window = {960, 576}, engine::Pointer pointer = engine::Pointer::Finger)
        : Session(optionsFor(level, window, pointer)) {
        startBattle(level);
        // A pause met on the way is taken for a notice in front of the hint and is dismissed with
        // the back button. Only this text ends the loop, so a Lesson may be made only for a level
        // that shows it.
        while (!shows("Tap this site")) {
            if (isPaused()) pressBack();
            wait(0.3f);
        }
    }

    // Level 1 is played with the profile "fresh", a later one with the profile named by its
    // number, so level 3 asks for "3". The function is static so that a test can build a plain
    // Session with the same options and do without the constructor's wait for the hint.
    static SessionOptions optionsFor(int level, engine::Size window,
                                     engine::Pointer pointer = engine::Pointer::Finger) {
        SessionOptions options{.profile = level == 1 ? "fresh" : std::to_string(level), .pointer = pointer};
        options.host.size = window;
        return options;
    }

    // The wait gives the game 0.3 seconds to answer, so that the next touch or check meets the
    // result of this one.
    void touch(engine::Vec2 point) {
        tap(point);
        wait(0.3f);
    }
};

// One run of the suite: the level, the window and pointer it is played with, and the lessons that
// must no longer be due afterwards.
struct Course {
    int level;
    engine::Size window;
    std::vector<const char*> keys;
    engine::Pointer pointer = engine::Pointer::Finger;
};

class FollowingHints : public testing::TestWithParam<Course> {};

TEST_P(FollowingHints, FinishesEveryLessonOfTheLevel) {
    Lesson lesson(GetParam().level, GetParam().window, GetParam().pointer);
    followHints(lesson, 2);
    // The flag is tapped only if its picture is on the screen; otherwise the second round of hints
    // follows at once.
    if (const auto flag = inspect::findNamed("ui_waveFlag_bg.png")) lesson.tap(*flag);
    followHints(lesson, 30);
    for (const char* key : GetParam().keys) EXPECT_FALSE(TutorialAdapter::needTutorial(key)) << key;
    // Finished keys alone are not enough: no hint may leave the battle standing still.
    EXPECT_FALSE(isPaused());
}

// Builds 11 courses: four levels in each of two windows make 8, and the mouse adds levels 1 to 3
// in the smaller window.
std::vector<Course> courses() {
    std::vector<Course> all;
    for (const engine::Size window : {engine::Size(960, 576), engine::Size(1280, 720)}) {
        all.push_back(
            {1, window, {kFirstConfirmUpgrade, kEnemyDestination, kCallSolider, kManaRecover, kNextWave, kWood}});
        all.push_back({2, window, {kBuildCannon, kSelectHero, kFreeze}});
        all.push_back({3, window, {kBuildBarracks, kAssambleArmy, kFireRain}});
        all.push_back({4, window, {kBuildMagicTower, kPropBag}});
    }
    // The three spell lessons once more, by the mouse of a desktop.
    const std::vector<const char*> spells[] = {{kCallSolider, kManaRecover}, {kFreeze}, {kFireRain}};
    // Levels count from 1 and the array from 0, so level 2 takes spells[1], which holds kFreeze.
    for (int level = 1; level <= 3; ++level)
        all.push_back({level, {960, 576}, spells[level - 1], engine::Pointer::Mouse});
    return all;
}

// GoogleTest wants a unique name of letters and digits for each course. Level 2 in the smaller
// window becomes Level2At960 by finger and Level2At960ByMouse by mouse; without the suffix the two
// would clash.
INSTANTIATE_TEST_SUITE_P(BattleLessons, FollowingHints, testing::ValuesIn(courses()), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "At" +
           std::to_string(static_cast<int>(info.param.window.width)) +
           (info.param.pointer == engine::Pointer::Mouse ? "ByMouse" : "");
});

// The bot that heeds the lessons does what each one shows, by touches, from the start of the battle, and leaves the
// lessons of the menus due.
TEST_P(FollowingHints, AreAnsweredByTheBotThatHeedsThem) {
    Session session(Lesson::optionsFor(GetParam().level, GetParam().window, GetParam().pointer));
    session.startBattle(GetParam().level);
    // Makes the language lesson due before the bot plays, so that the last check can tell whether
    // the bot has left it alone.
    TutorialAdapter::resetTutorial(kLanguage);
    EXPECT_EQ(Bot(session, {.answersLessons = true}).play().outcome, "win");
    for (const char* key : GetParam().keys) EXPECT_FALSE(TutorialAdapter::needTutorial(key)) << key;
    EXPECT_TRUE(TutorialAdapter::needTutorial(kLanguage));
}

// A spell's ring floats 60 units above a finger, so that the finger does not hide it, and lies under the mouse: the
// hand ends that far below the bright circle for a finger, and on it for the mouse.
TEST(BattleLessonTest, TheHandOfASpellLessonLeadsItsSpellOntoTheCircleWithEitherPointer) {
    const struct {
        engine::Pointer pointer;
        const char* name;
        float ringAbove;
    } pointers[]{{engine::Pointer::Finger, "by finger", 60}, {engine::Pointer::Mouse, "by mouse", 0}};
    for (int level = 1; level <= 3; ++level) {
        for (const auto& [pointer, name, ringAbove] : pointers) {
            SCOPED_TRACE(std::to_string(level) + " " + name);
            Lesson lesson(level, {960, 576}, pointer);
            followHints(lesson, 2);
            if (const auto flag = inspect::findNamed("ui_waveFlag_bg.png")) lesson.tap(*flag);
            // Goes on only as far as the hint with this text, so that its step is still up to be
            // measured.
            followHints(lesson, 60, "Drag this spell");
            const tutorial::Step* step = shownStep();
            // The lines below dereference the step, its hand and the hand's end, so this has to
            // stop the test first if one is missing. The last of the two holes is taken for the
            // bright circle.
            ASSERT_TRUE(step && step->hand && step->hand->to && step->holes.size() == 2);
            // The ring's place is worked out from the end of the hand: 60 units higher for a
            // finger, the same point for the mouse. The tolerance of 25 design units is converted
            // to the screen too, so it means the same in a window of another size.
            const engine::Vec2 ring = *step->hand->to + ui::toScreen({0, ringAbove});
            EXPECT_LT(ring.distance(step->holes.back().center), ui::toScreen({0, 25}).y);
        }
    }
}

TEST(BattleLessonTest, OnlyTheTargetTakesTouches) {
    Lesson lesson(1);
    // The first point is the tower site that the next test calls secondSite. Neither touch may get
    // past the lesson, so its layer stays the only dialog and its text stays up.
    lesson.touch({140, 265});
    lesson.touch({920, 546});
    EXPECT_THAT(inspect::dialogNames(), ElementsAre(TutorialAdapter::kLayerName));
    EXPECT_TRUE(shows("Tap this site"));
}

TEST(BattleLessonTest, NothingCanBeSpentWhileTheFirstTowerRises) {
    Lesson lesson(1);
    // The way from a site to the point touched to build there, the same for both sites: from (382,
    // 229) it leads to (323, 287).
    const engine::Vec2 toArchers{-59, 58};
    const engine::Vec2 firstSite{382, 229}, secondSite{140, 265};
    for (const engine::Vec2 point : {firstSite, firstSite + toArchers}) lesson.touch(point);
    // The tower is bought by now, and each further touch tries to spend more: once at the same
    // point, then a whole purchase at the second site. The count of one shows that the second site
    // has stayed empty.
    lesson.tap(firstSite + toArchers);
    for (const engine::Vec2 point : {secondSite, secondSite + toArchers, secondSite + toArchers}) lesson.touch(point);
    EXPECT_EQ(battle::towers().getTowers().size(), 1u);

    // The extra touches must not have upset the lesson: following its hints still leads to a
    // second tower and to level 2 for the tower at portal 1.
    followHints(lesson, 2);
    EXPECT_EQ(battle::towers().getTowers().size(), 2u);
    EXPECT_EQ(battle::towers().getTowerAtPortalIndex(1)->getLevel(), 2);
}

TEST(BattleLessonTest, AStepWaitsForTheOneThatIsUpAndIsDroppedOnceItsKeyIsDone) {
    Lesson lesson(2);
    BattleScene& scene = battle::scene();
    // In both rounds a freeze step is added while another hint is up, and that hint is then taken
    // away by hand. In the first round the key is still due, so the waiting step appears; in the
    // second it is finished during the wait, and the step must not appear.
    for (const bool isStillDue : {true, false}) {
        TutorialAdapter::add_freeze(&scene, BattleScene::kTutorialZ);
        lesson.wait(0.5f);
        EXPECT_THAT(inspect::dialogNames(), ElementsAre(TutorialAdapter::kLayerName));
        // The hint that is up differs: in the first round it is the level's opening hint, which
        // leaves the battle running, in the second the freeze hint left by the first round, which
        // pauses it.
        EXPECT_EQ(isPaused(), !isStillDue);

        if (!isStillDue) TutorialAdapter::finishTutorial(kFreeze);
        TutorialAdapter::remove_shadowLayer(&scene);
        corvane::Game::getInstance()->resume();
        lesson.wait(0.5f);
        EXPECT_EQ(shows("its ring lies on the bright circle"), isStillDue);
    }
}

TEST(BattleLessonTest, TheFreeRefillKeepsItsTap) {
    Lesson lesson(1);
    TutorialAdapter::remove_shadowLayer(&battle::scene());
    corvane::Game::getInstance()->resume();
    // Gaining the negative of the present mana brings it to 0, the value that the check after the
    // tap starts from.
    battle::menu().gainMana(-battle::menu().getHUD()->getMana(), false);
    ASSERT_TRUE(TutorialAdapter::needTutorial(kManaRecover));
    int reachedBelow = 0;
    // A probe far below the rest of the scene that counts the touches reaching it. Its listener
    // returns true each time, as the count is already raised when compared; a count of 0 at the
    // end means that the refill kept the tap to itself.
    engine::Node* floor = engine::Node::create();
    battle::scene().addChild(floor, -1000);
    floor->addTouchListener([&](const engine::Touch&) { return ++reachedBelow > 0; });
    lesson.step();

    const engine::Node& refill = *battle::scene().getMenuLayer()->getManaPanel().getAddMana();
    // The lesson brings the bar up later; here it is put in its place at once.
    refill.getParent()->stopAllActions();
    refill.getParent()->setPosition({0, 0});
    const engine::Vec2 point = refill.getParent()->convertToWorldSpace(refill.getPosition());
    // touch takes design units, but the point is in those of the screen. If one design unit covers
    // 2 on the screen, 300 becomes 150.
    const engine::Vec2 unit = ui::toScreen({1, 1});
    lesson.touch({point.x / unit.x, point.y / unit.y});
    EXPECT_FALSE(TutorialAdapter::needTutorial(kManaRecover));
    EXPECT_GT(battle::menu().getHUD()->getMana(), 0);
    EXPECT_EQ(reachedBelow, 0);
}

TEST(BattleLessonTest, NoHintCoversTheOfferOfARevival) {
    Lesson lesson(2);
    battle::menu().reduceLife(99, false);
    lesson.wait(0.5f);
    // The first hint was up when the lives were taken, so a list with the offer alone shows that
    // the hint has made way for it.
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("RevivalLayer"));
}

// The battle stands still under each of the top bar's four hints, and each says that any touch goes on.
TEST(BattleLessonTest, TheHintsOfTheTopBarSayThatATouchAnywhereGoesOn) {
    Lesson lesson(1);
    followHints(lesson, 60, "Wood pays");
    // The words stand in the order in which the hints come: each must show within a second of the
    // wait that follows the touch on the one before.
    for (const char* words : {"Wood pays", "Each enemy", "last wave", "speeds the battle up"}) {
        SCOPED_TRACE(words);
        ASSERT_TRUE(lesson.waitUntil([&] { return shows(words); }, 1));
        EXPECT_TRUE(isPaused());
        EXPECT_TRUE(shows("Tap anywhere to go on."));
        lesson.touch({600, 300});
    }
    EXPECT_FALSE(isPaused());
    EXPECT_FALSE(shows("Tap anywhere to go on."));
}

TEST(BattleLessonTest, TheNoticeOfTheNeutralTowerHoldsTheBattleUntilAnyTouch) {
    // A plain Session, because the constructor of Lesson presses back on a paused battle and would
    // dismiss the very notice this test is about.
    Session session({.profile = "7"});
    session.startBattle(7);
    while (!session.waitUntil([] { return shows("old tower"); }, 1) && isPaused()) session.pressBack();
    // The loop above also ends when nothing holds the battle and the text has not come, so these
    // two checks are what proves that the notice is up.
    EXPECT_TRUE(isPaused());
    EXPECT_TRUE(shows("Tap anywhere to go on."));
    followHints(session, 1);
    EXPECT_FALSE(isPaused());
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
}

} // namespace
