/*
 * Checks the progress of the campaign: how levels are numbered across the modes, what is kept for
 * each, what opens the next mode and who is taken into battle. Most tests win a range of global
 * levels with passLevels and read the result back through LevelTunables. Some call restart in
 * between, so that the values they read have been through the save.
 */
#include "battle/BattleLoadingScene.h"
#include "economy/AwardItem.h"
#include "engine/Engine.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/StringTunables.h"
#include "framework/StringUtil.h"
#include "support/Frames.h"
#include "support/ProgressTest.h"
#include "tasks/MessageCenter.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/Mission.h"
#include "ui/heroes/UIHeroController.h"

using namespace corvane;
using namespace engine;

namespace {

using CampaignTest = ProgressTest;

TEST_F(CampaignTest, NumbersEveryLevelOfEveryMode) {
    // Normal levels are numbered (mapIndex - 1) * 3 + subLevel, so map 15, level 3 is 14 * 3 + 3 =
    // 45. Hard adds 45 and ends at 90, task starts at 91 and endless ends at 120. The other modes
    // have single numbers outside this row: pvp gives 10000 even for map 7, level 2.
    const struct {
        int mapIndex, subLevel;
        const char* mode;
        int global, chainIndex;
    } cases[] = {{1, 1, "normal", 1, 1},  {15, 3, "normal", 45, 45},    {1, 1, "hard", 46, 1},
                 {15, 3, "hard", 90, 45}, {1, 0, "task", 91, 1},        {15, 0, "endless", 120, 15},
                 {7, 2, "pvp", 10000, 1}, {1, 1, "worldboss", 1000, 1}, {1, 1, "pvp_edit", 10001, 1}};
    for (const auto& [mapIndex, subLevel, mode, global, chainIndex] : cases) {
        EXPECT_EQ(LevelTunables::getGlobalLevel(mapIndex, subLevel, mode), global);
        EXPECT_THAT(LevelTunables::levelToMissionLevel(global), testing::FieldsAre(mode, chainIndex));
    }
    // An unknown mode gives 0, which is no level of any chain.
    EXPECT_EQ(LevelTunables::getGlobalLevel(1, 1, "other"), 0);
    // Level 47 is the second of the hard chain, 47 - 45 = 2, hence map 1, level 2. A task level
    // has no such pair and gives two zeros.
    EXPECT_THAT(LevelTunables::formateLevel(47), testing::FieldsAre(1, 2));
    EXPECT_THAT(LevelTunables::formateLevel(91), testing::FieldsAre(0, 0));
    // A game played before in the same process leaves its texts; alone, the keys stand for them.
    EXPECT_EQ(LevelTunables::formateLevelToStr(8), StringTunables::getString("game_normal") + " 3-2");
    EXPECT_EQ(LevelTunables::formateLevelToStr(106), StringTunables::getString("game_endless") + " 1");
}

TEST_F(CampaignTest, KeepsTheBestResultAcrossARestart) {
    // The last argument is the number of stars. Level 2 is won with 2, then 3, then 1, and the 3
    // must survive the poorer result.
    passLevels(1, 4, 2);
    passLevels(2, 2, 3);
    passLevels(2, 2, 1);
    restart();

    EXPECT_EQ(LevelTunables::getCurrentGlobalLevel(), 4);
    EXPECT_EQ(LevelTunables::getLevelInfoByGlobal(2).stars, 3);
    EXPECT_THAT(LevelTunables::getLevelInfoByGlobal(4), testing::FieldsAre(2, 1, 1));
    // Level 5 was never played and shows what a fresh record looks like.
    EXPECT_THAT(LevelTunables::getLevelInfoByGlobal(5), testing::FieldsAre(0, 3, 0));
    EXPECT_EQ(LevelTunables::getMission("normal")->unlockLevel(), 2);
    EXPECT_TRUE(LevelTunables::getMission("normal")->isBossLevel(3, 3));
    // Level 4 is the first of map 2. The one after it may be fought, but the third of the map has
    // to wait until that is won.
    EXPECT_TRUE(LevelTunables::canLevelBattle(2, 2, "normal"));
    EXPECT_FALSE(LevelTunables::canLevelBattle(2, 3, "normal"));
}

TEST_F(CampaignTest, TheLastNormalLevelOpensTheHardCampaign) {
    passLevels(1, 44);
    // One normal level is still missing: the chain has 45.
    EXPECT_FALSE(LevelTunables::isMissionEnable("hard"));
    EXPECT_TRUE(KslPrefs::getAssassHasNew() && KslPrefs::getWizardHasNew());

    // The range crosses from one chain into the next: 45 ends the normal levels, and 46 to 50 are
    // the first five hard ones.
    passLevels(45, 50);
    EXPECT_EQ(LevelTunables::getMode(), "hard");
    restart();
    EXPECT_TRUE(LevelTunables::isMissionEnable("hard"));
    EXPECT_EQ(LevelTunables::getCurrentGlobalLevel(), 50);
    EXPECT_TRUE(LevelTunables::isPassedLevel(50));
    EXPECT_FALSE(LevelTunables::isPassedLevel(51));
}

TEST_F(CampaignTest, ALevelOutsideEveryChainHasAFreshRecordAndChangesNothing) {
    // One number below the chains, one just past the last endless level, and the numbers of the
    // world boss and of pvp.
    for (const int level : {-1, 121, 1000, 10000}) {
        passLevels(level, level);
        EXPECT_THAT(LevelTunables::getLevelInfoByGlobal(level), testing::FieldsAre(0, 3, 0)) << level;
        // Though its record stays fresh, a negative level counts as passed.
        EXPECT_EQ(LevelTunables::isPassedLevel(level), level < 0);
    }
    EXPECT_EQ(LevelTunables::getCurrentGlobalLevel(), 0);
}

TEST_F(CampaignTest, TheHiddenUnlockNeverLowersProgress) {
    passLevels(1, 20);
    // The notification lifts the task chain from 0 to 14, while the normal chain keeps the 20 it
    // had and the hard one stays shut.
    postNotification(Notify::kMissionUnlockLevel);
    EXPECT_EQ(LevelTunables::getCurrentMissionLevel("normal"), 20);
    EXPECT_EQ(LevelTunables::getCurrentMissionLevel("task"), 14);
    EXPECT_EQ(LevelTunables::getCurrentMissionLevel("hard"), 0);
}

TEST_F(CampaignTest, ShortSavedTextsFillUpWithDefaults) {
    // Four entries for a longer chain, one of them no number. Two of them are 3, and those are
    // what treeStarLevelCount finds.
    KslPrefs::setStarsPerLevel("task", "0,3,x,3");
    // The text holds the crystals already taken and the record those left of 3: 3 taken leave 0
    // for level 91, and 0 taken leave 3 for level 92.
    KslPrefs::setPurpleCrystalPerLevel("task_purple_perlevel", "3,0");
    LevelTunables::load();
    EXPECT_EQ(LevelTunables::getMission("task")->treeStarLevelCount(), 2);
    EXPECT_EQ(LevelTunables::getLevelInfoByGlobal(91).purpleCrystalsLeft, 0);
    EXPECT_EQ(LevelTunables::getLevelInfoByGlobal(92).purpleCrystalsLeft, 3);
}

TEST_F(CampaignTest, TheLevelAwardIsSentOnce) {
    runActivities(R"(<activity name="levelAward"><i key="targetLevelIndex" value="2"/>
                     <award><blueCrystal num="70"/></award></activity>)");
    passLevels(1, 1);
    EXPECT_THAT(MessageCenter::getInstance()->getAwards(), testing::IsEmpty());
    // The range wins the target level 2 and goes on past it, yet the list must hold exactly one
    // award.
    passLevels(2, 3);
    EXPECT_THAT(MessageCenter::getInstance()->getAwards(),
                testing::ElementsAre(testing::Field(&AwardItem::blueCrystal, 70)));
}

TEST_F(CampaignTest, EachModeTakesItsShareOfTheLineUpIntoBattle) {
    writeBlankFonts();
    CVUserDefault::setStringForKey(UIHeroController::kBattleListKey, "A,B,C,D");
    // Starts map 2, level 1 on a fresh stage and sums up the loading scene as its level and
    // heroes. In normal mode that is level 4 with two of the four saved heroes, in hard mode 4 +
    // 45 = 49 with three. The cast is to a reference, so any other running scene throws instead of
    // giving a wrong answer.
    const auto enter = [](const char* mode, BattleKind kind = BattleKind::Level) {
        stage();
        LevelTunables::toBattle(2, 1, mode, kind);
        runFrames();
        const auto& scene = dynamic_cast<BattleLoadingScene&>(*Director::getInstance()->getRunningScene());
        return format("%d %s", scene.getLevelIndex(), strutil::joint(scene.getUserSelectedHeroNames(), ""));
    };
    EXPECT_EQ(enter("normal"), "4 AB");
    EXPECT_EQ(enter("hard"), "49 ABC");
    EXPECT_EQ(enter("normal", BattleKind::FirstPlay), "0 ");

    // The log has to be on before the battle is entered, because the path of the level file is
    // looked for there.
    setCVLogEnable(true);
    EXPECT_EQ(enter("worldboss", BattleKind::WorldBoss), "1000 ");
    EXPECT_THAT(log_, testing::Contains(testing::HasSubstr("levels_wdboss/level1_1.xml"))) << "no war is known yet";

    // Entering one more battle makes the world boss the mode of the battle before.
    LevelTunables::toBattle(1, 0, "normal");
    EXPECT_EQ(LevelTunables::getPreBattleMode(), "worldboss");
}

} // namespace
