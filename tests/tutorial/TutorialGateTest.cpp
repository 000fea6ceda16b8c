/*
 * Checks which tutorial steps are due at each stage of the campaign, without opening a screen. The
 * fixture fixes the tunables that the steps depend on; the tests then pass levels, switch a mode
 * off or enter a battle, and compare the whole list that due() returns.
 */
#include "app/BuildConfig.h"
#include "battle/BattleMgr.h"
#include "support/ProgressTest.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"

namespace {

using namespace TutorialKey;
using testing::ElementsAre;

class TutorialGateTest : public ProgressTest {
protected:
    // Keys come back in the order of this list, whatever order the game shows them in. The last
    // one belongs to no step, so each exact comparison also proves that an unknown key is never
    // due.
    static std::vector<std::string> due() {
        std::vector<std::string> keys;
        for (const char* key : {kSelectFirstLevel, kSelectTalent, kEnterHero, kDailyTaskMode, kStartTaskMode, kFreeze,
                                kFirstBattle, "tutorial_key_unknown"}) {
            if (TutorialAdapter::needTutorial(key)) keys.push_back(key);
        }
        return keys;
    }

    // A game played before in the same process leaves its channel, whose own keys would hide the tunables below.
    TutorialGateTest() : channel_(BuildConfig::getInstance()->getChannelId()) {
        BuildConfig::getInstance()->setChannelId("");
        setTunable("Daily_tasks_limit_level", "2");
        setTunable("Expedition_limit_level", "2");
        setTunable("open_Daily_tasks", "true");
        setTunable("open_Expedition", "true");
    }

    // The channel belongs to a singleton that outlives the test, so the value saved before the
    // constructor cleared it is put back.
    ~TutorialGateTest() override { BuildConfig::getInstance()->setChannelId(channel_); }

private:
    std::string channel_;
};

TEST_F(TutorialGateTest, MenuStepsFollowTheCampaign) {
    EXPECT_THAT(due(), ElementsAre(kSelectFirstLevel));
    passLevels(1, 1);
    EXPECT_THAT(due(), ElementsAre(kSelectTalent));
    passLevels(2, 2);
    // Level 2 meets both limits of 2 set by the fixture, so the two mode steps come due together
    // with the hero step.
    EXPECT_THAT(due(), ElementsAre(kEnterHero, kDailyTaskMode, kStartTaskMode));
    passLevels(3, 3);
    // The hero and daily task steps lapse after level 3 though nothing has finished them; the last
    // step stays due until it is finished.
    EXPECT_THAT(due(), ElementsAre(kStartTaskMode));
    TutorialAdapter::finishTutorial(kStartTaskMode);
    EXPECT_THAT(due(), ElementsAre());
}

TEST_F(TutorialGateTest, NoStepPointsAtAModeThatIsSwitchedOff) {
    passLevels(1, 2);
    setTunable("open_Expedition", "false");
    EXPECT_THAT(due(), ElementsAre(kEnterHero, kDailyTaskMode));
}

TEST_F(TutorialGateTest, TheChainEndsWhenThereIsNoPetToGiveAway) {
    passLevels(1, 4);
    EXPECT_TRUE(TutorialAdapter::needTutorial(kEnterPet));
    EXPECT_FALSE(TutorialAdapter::needTutorial(kEnterHeroChoosePet));
}

TEST_F(TutorialGateTest, BattleStepsBelongToTheirLevelAndNoneShowsInTheIntro) {
    enterBattle(2);
    // kFreeze was not due in the menu tests even with level 2 passed; being in the battle of level
    // 2 is what brings it up.
    EXPECT_THAT(due(), ElementsAre(kSelectFirstLevel, kFreeze));
    BattleMgr::getInstance()->setIsFirstPlayAnimation(true);
    EXPECT_THAT(due(), ElementsAre());
    EXPECT_FALSE(TutorialAdapter::needTutorial(kLanguage));
}

} // namespace
