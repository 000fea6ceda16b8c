/*
 * Tests when an activity is offered, which picture it gets and how its awards arrive. The tests
 * feed short XML lists to the activity manager, change the clock, the level progress or the
 * language around it, and then ask the manager what it holds; restarts show what has been stored.
 */
#include "app/BuildConfig.h"
#include "engine/platform/FileUtils.h"
#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "support/ProgressTest.h"
#include "tasks/ActivityMgr.h"
#include "tasks/MessageCenter.h"

using namespace corvane;
using namespace engine;

namespace {

class ActivityTest : public ProgressTest {
protected:
    ActivityMgr* activities_ = ActivityMgr::getInstance();
};

TEST_F(ActivityTest, AnActivityNeedsItsPictureItsLevelAndItsWindow) {
    // Of the three, noPicture never counts, late waits for level 2 and timed for its display
    // window. The timed one is expected to be missing right after loading, present one second
    // later and gone after another second, when late has been invalidated too; the restart must
    // not bring it back.
    runActivities(format(R"(<activity name="noPicture"/><activity_v3.2 name="late" imageUrl="l.png" levelLimit="2"/>
        <activity name="timed" imageUrl="t.png" displayStartTime="%d" displayEndTime="%d"/>)",
                         now(), now() + 2));
    EXPECT_EQ(activities_->getValidActivitySize(), 0);
    passLevels(1, 2);
    wait(1);
    EXPECT_EQ(activities_->getValidActivitySize(), 2);
    wait(1);
    activities_->invalidActivity("late");
    restart();
    EXPECT_EQ(activities_->getValidActivitySize(), 0);
}

TEST_F(ActivityTest, ADailyWindowIncludesBothItsEnds) {
    runActivities(R"(<activity name="extDrop">
        <i key="startTime_everyday" value="09:30"/><i key="endTime_everyday" value="10:05"/>
        <i key="startTime2_everyday" value="22:00"/><i key="endTime2_everyday" value="02:00"/></activity>)");
    // Both 09:30 and 10:05 are inside the first window. The second ends before it starts, and such
    // a window is not carried over midnight: at 23:00 it is still expected to be closed.
    for (const auto& [hour, minute, open] : {std::tuple(9, 29, false), {9, 30, true}, {10, 5, true}, {23, 0, false}}) {
        setClock(2025, 6, 4, hour, minute);
        EXPECT_EQ(activities_->getActivity("extDrop")->isInTime(), open) << hour << ":" << minute;
        EXPECT_FALSE(activities_->getActivity("extDrop")->isInTime2());
    }
}

TEST_F(ActivityTest, PicturesFollowTheLanguageOnGooglePlay) {
    BuildConfig::getInstance()->setChannelId(BuildConfig::kGooglePlayChannel);
    KslPrefs::setLocale("de");
    // The address comes from the open discount and gets the language before its extension, a.png
    // becoming a_de.png. That discount has no checksum, so the activity's own d1 holds; d2 belongs
    // to the closed one.
    runActivities(R"(<activity name="a" imageUrl="old.png" imageMd5_de="d1">
        <discount open="false" imageMd5_de="d2"/><discount open="true" imageUrl="http://h/a.png"/></activity>)");
    EXPECT_EQ(activities_->getActivity("a")->getImageUrl(), "http://h/a_de.png");
    EXPECT_EQ(activities_->getActivity("a")->getImageMD5(), "d1");
}

TEST_F(ActivityTest, APicturesFileNameIsSafeWhateverItsAddress) {
    // The first address has slashes and a parent folder in it, the second is longer than the 255
    // bytes that common file systems allow a name. Both must end up directly in the picture
    // folder.
    for (const std::string& url : {std::string("http://h/a?b?c?d.png/../x"), std::string(400, 'u') + ".jpg"}) {
        runActivities(format(R"(<activity name="a" imageUrl="%s"/>)", url));
        const std::string path = activities_->getActivity("a")->getImageSavedFilePath();
        EXPECT_EQ(files::folderOf(path), files::getWritablePath() + "activityPics/");
        EXPECT_NE(activities_->getValidActivity("a"), nullptr);
    }
}

TEST_F(ActivityTest, AnUnreadableDownloadGivesWayToThePackagedList) {
    writeData("activity.xml", R"(<root><activity name="packaged"/></root>)");
    writeDownloaded("activity.xml", "<root><activity");
    activities_->loadWithUrl("");
    EXPECT_NE(activities_->getActivity("packaged"), nullptr);
}

TEST_F(ActivityTest, AwardsWaitInTheInboxAcrossARestart) {
    runActivities(R"(<activity name="gift" imageUrl="g.png"><award><descKey value="thanks"/><fireRain num="2"/>
        <egg star="1" num="3"/><pet name="imp" level="2"/></award></activity>)");
    MessageCenter::getInstance()->addAward({});
    activities_->sendAward("gift");
    restart();

    auto* inbox = MessageCenter::getInstance();
    // The empty award was added first and is the one taken here. Its id is copied because taking
    // the award removes the entry that holds it.
    inbox->getAward(std::string(inbox->getAwards().at(0).uniqueId));
    const std::string id = activities_->getActivity("gift")->getAwardItem().uniqueId;
    EXPECT_THAT(inbox->getAwards(),
                testing::ElementsAre(testing::FieldsAre(0, 2, 0, 0, 3, 1, "imp", 2, 0, 0, "thanks", id)));
}

} // namespace
