/*
 * Replays the endless mode's lessons on a veteran's profile, with chosen ones reset so that they
 * are due again. The tests open the map, then the card of the first level, and tap on before or
 * after a hint can appear. The last test guards what the opening of the card depends on: the
 * promotion shown on entering the map.
 */
#include <gmock/gmock.h>

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "modes/EndlessModeMgr.h"
#include "modes/screens/EndlessMapLayer.h"
#include "support/FreshStart.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"

using testing::ElementsAre;

namespace {

class EndlessLessonTest : public testing::Test {
protected:
    void tap(const std::string& name, float seconds = 0.5f) {
        // A missing name fails the test but only leaves this helper, so the test goes on; the
        // dialogs in the message tell where it stood.
        const auto point = inspect::findNamed(name);
        ASSERT_TRUE(point) << name << " under " << testing::PrintToString(inspect::dialogNames());
        session_.tap(*point);
        session_.wait(seconds);
    }

    void openFirstCard(float seconds) {
        ui::pushScreen(EndlessMapLayer::create());
        session_.wait(1);
        if (!inspect::dialogNames().empty()) session_.pressBack(); // a promotion
        session_.wait(0.5f);
        tap("flag_1", seconds);
    }

    Session session_{{.profile = "veteran"}};
};

TEST_F(EndlessLessonTest, ABoardTappedBeforeItsHintLeavesTheCardFree) {
    using namespace TutorialKey;
    for (const char* key : {kEndlessToSelectHero, kEndlessSelectHero}) TutorialAdapter::resetTutorial(key);
    // The short wait lets the next tap come before the hint.
    openFirstCard(0.2f);
    tap("open");
    tap("Warrior");
    session_.pressBack();
    session_.wait(0.5f);
    // Picking a hero must settle the lesson even though its hint was never followed. A hint left
    // behind would swallow the tap on the rank icon.
    ASSERT_FALSE(TutorialAdapter::needTutorial(kEndlessToSelectHero));

    tap("endless_rank_icon.png");
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("EndlessLevelLayer", "EndlessRankListLayer"));
}

TEST_F(EndlessLessonTest, TheArenasHintStaysOutOfThePicker) {
    TutorialAdapter::resetTutorial(TutorialKey::kPvpSelectHero);
    // Makes sure that the arena's hint really could appear.
    ASSERT_TRUE(TutorialAdapter::needTutorial(TutorialKey::kPvpSelectHero));
    openFirstCard(0.5f);
    tap("open");
    tap("Priest");
    EXPECT_EQ(EndlessModeMgr::getInstance()->getHeroBoardStatus(1, 1), "Priest");
}

// The lessons above lean on it: a map screen opens the same promotion in every game that a process plays.
TEST(EndlessMapTest, OpensThePromotionOfTheFirstGameOfTheProcessInALaterGame) {
    const auto promotionOnEntering = [] {
        Session session{{.profile = "veteran"}};
        ui::pushScreen(EndlessMapLayer::create());
        session.wait(1);
        return inspect::dialogNames();
    };
    const auto first = promotionOnEntering();
    // Two empty lists would be equal as well, so the first game must have shown something.
    ASSERT_FALSE(first.empty());
    freshStart();
    EXPECT_EQ(promotionOnEntering(), first);
}

} // namespace
