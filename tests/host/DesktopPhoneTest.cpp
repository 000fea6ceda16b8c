/*
 * Calls the game's device bridges with a desktop phone behind them and plays the user on its
 * dialogs. A call goes through the java backend to the phone, which shows a prompt or a toast on
 * the shared SystemUi; the test taps, types or answers there, and the outcome returns as a
 * notification collected in heard_. A restart replaces only the phone, so what survives it must
 * lie in the scratch folder or elsewhere in the process. Time is the fixture's own clock and moves
 * only when a test adds to it.
 */
#include "host/DesktopPhone.h"

#include "app/bridges/Advertising.h"
#include "app/bridges/AndroidUtil.h"
#include "app/bridges/Pay.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "framework/Notifications.h"
#include "framework/QVEditBox.h"
#include "framework/ResourceUtil.h"
#include "host/SystemUi.h"
#include "host/VideoStock.h"
#include "support/ScratchAssets.h"

using namespace engine;
using namespace testing;

namespace {

class Phone : public ScratchAssets {
protected:
    Phone() {
        // now_ counts seconds and the clock is read in millionths of one. Member initialisers run
        // before this body, so now_ and ui_ are ready for the clock and the phone.
        platform::setWallClock([this] { return now_ * 1'000'000; });
        ResourceEncryptUtil::setEncryptKey("a key of the phone test");
        // Only the two payment texts are in this table; a dialog that needs another word finds
        // none.
        const std::string table = ResourceEncryptUtil::encrypt(R"(<resources>
            <string name="device_pay_text">Produkt: %s (%s)</string><string name="device_pay_buy">Kaufen</string>
            </resources>)")
                                      .value();
        writeFile("data/strings_de.xml", table);
        restart();
    }

    ~Phone() override {
        ResourceEncryptUtil::setEncryptKey("");
        // The phone was built on *ui_ and the clock reads now_ through this, so both are taken
        // away before the members go.
        java::setBackend(nullptr);
        platform::setWallClock(nullptr);
    }

    void restart() { java::setBackend(std::make_shared<DesktopPhone>(*ui_, "de")); }

    void listenTo(std::string_view name) {
        subscription_ = subscribe(name, [this](const engine::Value& payload) { heard_.push_back(payload); });
    }

    // Presses and lets go at the same point; a choice needs both on one button.
    void tapButton(std::size_t choice) {
        const Vec2 centre = ui_->getButtonRect(choice).center();
        ui_->tap(centre, centre);
    }

    std::int64_t now_ = 1'800'000'000;
    RefPtr<SystemUi> ui_ = make<SystemUi>();
    Subscription subscription_;
    std::vector<engine::Value> heard_;
};

TEST_F(Phone, KeepsItsDeviceId) {
    const std::string id = AndroidUtil::getIMEI();
    EXPECT_THAT(id, MatchesRegex("[0-9]{15}"));
    // An id made afresh from the clock would now differ, so an equal one was kept.
    now_ += 1000;
    restart();
    EXPECT_EQ(AndroidUtil::getIMEI(), id);
    EXPECT_FALSE(java::call(java::kAndroidUtil, "vibrate"));
}

TEST_F(Phone, TheDeviceIdOutlivesTheSettings) {
    for (const std::optional<std::string>& machine : {std::optional<std::string>(), std::optional<std::string>("")}) {
        std::filesystem::remove(folder_ / "device-id");
        platform::setMachineId(machine);
        restart();
        const std::string id = AndroidUtil::getIMEI();
        std::filesystem::remove(folder_ / "settings.xml");
        now_ += 1000;
        restart();
        EXPECT_EQ(AndroidUtil::getIMEI(), id) << machine.has_value();
    }
}

TEST_F(Phone, OnAMachineWithoutAnIdTheDeviceIdOutlivesEitherOfItsTwoCopies) {
    platform::setMachineId("");
    const std::string id = AndroidUtil::getIMEI();
    // The order matters: each loss has to be made good from the other copy before the next one.
    // With device-id gone the id comes from settings.xml, which goes next, so device-id must have
    // been written again by then, and likewise settings.xml before the last round.
    for (const char* gone : {"device-id", "settings.xml", "device-id"}) {
        std::filesystem::remove(folder_ / gone);
        now_ += 1000;
        restart();
        EXPECT_EQ(AndroidUtil::getIMEI(), id) << gone << " deleted";
    }
}

TEST_F(Phone, TheIdOfAnEarlierVersionStaysSoThatItsSavesStillPass) {
    // An id already in the settings is taken as it is rather than made anew, and is copied to the
    // file, with a line break after it.
    platform::setSetting("device_id", "123456789012345");
    EXPECT_EQ(AndroidUtil::getIMEI(), "123456789012345");
    EXPECT_EQ(files::read(folder_ / "device-id"), "123456789012345\n");
}

TEST_F(Phone, TheMachinesIdIsHashedForThisGame) {
    platform::setMachineId("3d1219c7c4c5404aaa1f6d2a48adfda4");
    const std::string id = AndroidUtil::getIMEI();
    EXPECT_THAT(id, MatchesRegex("[0-9]{15}"));
    // With both copies gone, the next id can come only from the machine's. The later clock shows
    // that time has no part in it.
    const auto forgetId = [this] {
        for (const char* copy : {"device-id", "settings.xml"}) std::filesystem::remove(folder_ / copy);
    };
    forgetId();
    now_ += 1000;
    restart();
    EXPECT_EQ(AndroidUtil::getIMEI(), id) << "made again from the machine's";
    // Differs from the first in one digit, which is enough for another id. No restart follows, so
    // the running phone has to notice the change itself.
    platform::setMachineId("0d1219c7c4c5404aaa1f6d2a48adfda4");
    forgetId();
    EXPECT_NE(AndroidUtil::getIMEI(), id);
}

TEST_F(Phone, AnIdThatCannotBeWrittenYetStaysTheSameForTheRun) {
    platform::setMachineId("");
    // This folder does not exist yet, so neither copy can be written. The id still survives a new
    // phone, which means that the process holds it until writeKeptFiles finds the folder there.
    files::setWritablePath(folder_ / "later");
    const std::string id = AndroidUtil::getIMEI();
    now_ += 1000;
    restart();
    EXPECT_EQ(AndroidUtil::getIMEI(), id);
    std::filesystem::create_directory(folder_ / "later");
    EXPECT_TRUE(platform::writeKeptFiles());
    EXPECT_EQ(files::read(folder_ / "later/device-id"), id + "\n");
}

TEST_F(Phone, PaysOnlyForAConfirmedPurchase) {
    listenTo(Notify::kPaidOk);
    Pay::getInstance()->pay("first_pack");
    // Waits its turn: the prompt is still that of the first purchase.
    Pay::getInstance()->pay("second_pack");
    EXPECT_EQ(ui_->getPrompt()->text, "Produkt: first_pack ($0.00)");
    EXPECT_EQ(ui_->getPrompt()->choices[0].caption, "Kaufen");
    // Pressed on the second button and let go on the first, which chooses nothing. The next tap
    // therefore declines the first pack, and the one after it confirms the second.
    ui_->tap(ui_->getButtonRect(1).center(), ui_->getButtonRect(0).center());
    tapButton(1);
    EXPECT_THAT(heard_, IsEmpty());

    tapButton(0);
    ASSERT_THAT(heard_, SizeIs(1));
    EXPECT_EQ(heard_[0]["productId"].asString(), "second_pack");
    EXPECT_EQ(ui_->getPrompt(), nullptr);
}

TEST_F(Phone, TextBoxCountsAndErasesWholeLetters) {
    listenTo(Notify::kEditBoxOk);
    QVEditBox::show("Name", "a", 4);
    // The line break is dropped and the limit of 4 counts letters, not bytes: a, Ж, 中 and 文 fit, 字
    // does not. Erasing then takes the whole of 文, three bytes in UTF-8.
    ui_->type("Ж\n中文字");
    ui_->eraseLetter();
    ui_->answer(true);
    QVEditBox::show("Name", "dropped", 9);
    ui_->answer(false);
    ASSERT_THAT(heard_, SizeIs(1));
    EXPECT_EQ(heard_[0].asString(), "aЖ中");
}

TEST_F(Phone, VideosRestBetweenShowingsAndRunOutForTheDay) {
    listenTo(Notify::kVungleVideoCompleted);
    const VungleVideo& video = *VungleVideo::getInstance();
    video.playVideoAd();
    // A video broken off neither posts nor uses up one of the day's, as the loop still finds all
    // of them.
    ui_->answer(false);
    for (int watched = 0; watched < videoStock::kPerDay; ++watched) {
        ASSERT_TRUE(video.isVideoAdAvailable());
        video.playVideoAd();
        ui_->answer(true);
        EXPECT_FALSE(video.isReviveVideoAdAvailable());
        now_ += videoStock::kRestSeconds;
    }
    // The last rest is over as well, so only the day's count, which outlives the phone, can refuse
    // a further video.
    restart();
    EXPECT_THAT(heard_, SizeIs(videoStock::kPerDay));
    EXPECT_FALSE(video.isVideoAdAvailable());
    now_ += 24 * 60 * 60;
    EXPECT_EQ(video.videoAdCanPlayTimes(), videoStock::kPerDay);
}

// As when the texts are what is damaged.
TEST_F(Phone, ANoticeWithoutItsWordsCanStillBeClosed) {
    ASSERT_TRUE(java::call(java::kMXUtil, "showUpdateDialog", {"Neu", "Eine neue Fassung"}));
    ASSERT_THAT(ui_->getPrompt()->choices, SizeIs(1));
    EXPECT_EQ(ui_->getPrompt()->choices[0].caption, "OK");
    // With a single choice, even the answer that declines has to close the notice.
    ui_->answer(false);
    EXPECT_EQ(ui_->getPrompt(), nullptr);
}

TEST_F(Phone, ToastFades) {
    ToastUtil::show("Saved");
    ui_->update(1);
    EXPECT_EQ(ui_->getToast(), "Saved");
    // Three in all since the toast appeared; it was still there after one.
    ui_->update(2);
    EXPECT_EQ(ui_->getToast(), "");
}

// Chinese is told apart by its territory, while German needs only the language; what has no match
// here falls back to us. The first element names std::pair because the list's type is deduced from
// it alone.
TEST(DeviceLocale, FollowsThePosixOne) {
    for (const auto& [posix, device] :
         {std::pair{"zh_TW.UTF-8", "tw"}, {"zh_CN", "cn"}, {"de_AT@euro", "de"}, {"fr_FR", "us"}, {"C", "us"}}) {
        EXPECT_EQ(DesktopPhone::toDeviceLocale(posix), device) << posix;
    }
}

} // namespace
