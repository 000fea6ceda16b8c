/*
 * Tests the app's settings, clock and bridges within one process, by what they return, log or
 * call. The fake Java records calls, and ElementsAre demands exactly the listed ones in their
 * order, so a call that must not happen is tested by its absence. Where a switch or channel
 * matters, a test often makes the same call before and after changing it.
 */
#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "app/StatisticAdapter.h"
#include "app/VersionCheck.h"
#include "app/bridges/Advertising.h"
#include "app/bridges/Pay.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Platform.h"
#include "framework/Notifications.h"
#include "support/FakeJava.h"
#include "support/ScratchAssets.h"

using namespace testing;

namespace {

class Services : public ScratchAssets {
protected:
    std::shared_ptr<FakeJava> java_ = FakeJava::install();
    BuildConfig& build_ = *BuildConfig::getInstance();
    GlobalConfig& tunables_ = *GlobalConfig::getInstance();
};

TEST_F(Services, AddressesFollowTheChannelAndTheKindOfBuild) {
    for (const auto& [key, value] : {std::pair{"cn_static_res_server", "cn"},
                                     {"google_play_static_res_server", "files"},
                                     {"cn_rank_server", "cn"},
                                     {"google_play_rank_server", "ranks"},
                                     {"tencent_rank_server", "social"}}) {
        tunables_.setValue(key, value);
    }
    // The columns are channel, release flag, download address and request address. Only the
    // leading cn of an address is replaced. The line break in the third row makes it a different
    // channel, which gets cn, and in the fourth True does not count as true, so the download goes
    // to the debug folder.
    const std::array<const char*, 4> cases[] = {
        {"googleplay", "true", "files/mx4/cn/mx4/", "ranks/mx4/cn/mx4/"},
        {"微信手Q", "true", "cn/mx4/cn/mx4/", "social/mx4/cn/mx4/"},
        {"googleplay\n", "true", "cn/mx4/cn/mx4/", "cn/mx4/cn/mx4/"},
        {"googleplay", "True", "cn/mx4_debug/cn/mx4/", "cn/mx4/cn/mx4/"},
    };
    for (const auto& [channel, isRelease, download, request] : cases) {
        writeFile("channel.txt", channel);
        build_.readChannelWithFile("channel.txt");
        build_.setValue("isRelease", isRelease);
        EXPECT_EQ(build_.getFinalUrl("cn/mx4/cn/mx4/"), download);
        EXPECT_EQ(build_.getFinalRequestUrl("cn/mx4/cn/mx4/"), request);
    }
}

TEST_F(Services, OneChannelHasTunablesOfItsOwn) {
    tunables_.setValue("Wizard_price", "30");
    tunables_.setValue("gp_Wizard_price", "29.99");
    // Before the channel is set the plain key counts; afterwards the one with the gp_ prefix takes
    // its place.
    EXPECT_EQ(GlobalConfigAdapter::getInstance()->getFloatValue("Wizard_price"), 30);
    build_.setChannelId("googleplay");
    EXPECT_EQ(GlobalConfigAdapter::getInstance()->getFloatValue("Wizard_price"), 29.99f);
}

TEST_F(Services, VersionsCompareAsNumbers) {
    // The result is 1 when the second version is newer and -1 when the first is. As text, 1.10
    // would sort before 1.9, but as numbers 10 beats 9. A part that is left out counts as 0.
    EXPECT_EQ(VersionCheck::versionCompare("1.9", "1.10"), 1);
    EXPECT_EQ(VersionCheck::versionCompare("2.0", "2"), 0);
    EXPECT_EQ(VersionCheck::versionCompare("1.2.1", "1.2"), -1);
}

TEST_F(Services, ServerTimeKeepsItsOffsetAndIsTrustedForAnHour) {
    static std::int64_t now = 1'700'000'000;
    engine::platform::setWallClock([] { return now * 1'000'000; });
    StatManager& time = *StatManager::getInstance();
    EXPECT_EQ(time.getCurrentTimeStamp(), now);
    time.updateServerTimeStamp(1'700'000'600);
    // The server is 600 seconds ahead. The time is valid at ages 1 and 3599, but not at 0, at 3600
    // or when the clock has gone back. The offset is added in all these cases: at age 3600 the
    // stamp is still now + 600.
    for (const auto& [age, valid] : {std::pair{-1, false}, {0, false}, {1, true}, {3599, true}, {3600, false}}) {
        now = 1'700'000'000 + age;
        EXPECT_EQ(time.isValid(), valid) << age;
        EXPECT_EQ(time.getCurrentTimeStamp(), now + 600);
    }
}

TEST_F(Services, TheJavaAnalyticsHearOnlyWhileSwitchedOn) {
    StatisticAdapter::daily(1);
    build_.setValue("CountlyEnable", "true");
    StatisticAdapter::event_countly("LAUNCH");
    StatisticAdapter::blueC_use("mana", 5);
    StatisticAdapter::hero("Wizard", 4);
    StatisticAdapter::pay_success("buy_BombMan");
    // A product without a known price is still recorded, at 0.00.
    StatisticAdapter::pay_success("unknown");
    EXPECT_THAT(java_->takeCalls(java::kCountlyUtils),
                ElementsAre("record(LAUNCH, 1)", "record(DIAMOND_BLUE, [action], [mana], 1, 1, 5.00)",
                            "record(HERO_LEVEL, [Wizard], [4], 1, 1)",
                            "record(IAP_PAY_SUCCESS, [TYPE], [buy_BombMan], 1, 1, 11.99)",
                            "record(IAP_PAY_SUCCESS, [TYPE], [unknown], 1, 1, 0.00)"));
}

TEST_F(Services, TheNativeAnalyticsGetTheirAttributesInKeyOrder) {
    StatisticAdapter::bonus(0, 1);
    // Leaves no line in the log, which is why four calls give three entries.
    StatisticAdapter::payPurpleCrystal(3);
    // The factor 0.999 is logged as 99: the percentage is cut off, not rounded.
    StatisticAdapter::startLevel("1_2", 0.999f, 2);
    StatisticAdapter::buildTower("Mage", 2, "1_2");
    EXPECT_THAT(log_, ElementsAre(EndsWith("bonus 300 from 1"), EndsWith("damageFactor,99|level,1_2|loseTimes,2"),
                                  EndsWith("event_buildTower level,1_2|tower,Mage|tower_level,Mage_lv2")));
}

TEST_F(Services, OnlyOneChannelsPaymentServiceHearsOfLevels) {
    Pay::getInstance()->setIsEnabled(false);
    Pay::getInstance()->pay("big_gift");
    StatisticAdapter::levelStart(3);
    build_.setChannelId("360");
    StatisticAdapter::levelStart(4);
    // The price 2.99 arrives as 2, and the last two arguments change places.
    StatisticAdapter::payBlueCrystal(2.99, 7, 500);
    EXPECT_THAT(java_->takeCalls(java::kPaymentUtil), ElementsAre("startLevel(4)", "buy(2, 500, 7)"));
}

TEST_F(Services, AdvertisementsStayOffForGood) {
    Ad::getInstance()->display(0);
    Ad::getInstance()->disableAd();
    // The new instance must still hold back both kinds of display, so the switch cannot live in
    // the instance alone. hide goes through even then.
    Ad::destroyInstance();
    Ad::getInstance()->display(0);
    Ad::getInstance()->displayFullScreen();
    Ad::getInstance()->hide();
    EXPECT_THAT(java_->takeCalls(java::kAdUtil), ElementsAre("display(0)", "hide()"));
}

TEST_F(Services, ABridgeThatIsOffPaysNoReward) {
    int rewards = 0;
    const auto video = engine::subscribe(Notify::kVungleVideoCompleted, [&] { ++rewards; });
    const auto wall = engine::subscribe(Notify::kTapJoyAddCoin, [&] { ++rewards; });
    // A negative amount pays nothing even before the bridge is switched off, so the one reward
    // comes from the first completed video.
    TapJoy::getInstance()->addCoin(-5);
    TapJoy::getInstance()->setIsEnabled(false);
    TapJoy::getInstance()->addCoin(5);
    VungleVideo::getInstance()->completedVideo();
    VungleVideo::getInstance()->setIsEnabled(false);
    VungleVideo::getInstance()->completedVideo();
    EXPECT_EQ(rewards, 1);
}

} // namespace
