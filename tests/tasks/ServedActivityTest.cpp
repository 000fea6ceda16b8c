/*
 * Runs the game against a local test server and checks what the player sees of the activities it
 * hands out. The fixture starts the game twice on one save folder, and the tests then drive the
 * second session through taps, back presses and jumps of the clock. Results are read both from the
 * scene, as posters and dialog names, and from the singleton managers, so a test can tell what is
 * shown from what is in force. One test follows a sale across a week, the other an award from
 * purchase to claim.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "economy/StoreManager.h"
#include "economy/SupplyTunables.h"
#include "economy/screens/ShopLayer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "framework/FileStorage.h"
#include "host/SystemUi.h"
#include "support/Servers.h"
#include "tasks/ActivityMgr.h"
#include "tasks/MessageCenter.h"
#include "tasks/screens/ActivityAndMessageLayer.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"

namespace {

constexpr int kDay = 24 * 60 * 60;

/// The activities that the game server hands out. A list that is fetched counts from the next start on, so each test
/// first runs the game on a Wednesday, and then starts it again on the same save.
class ServedActivityTest : public testing::Test {
protected:
    // Unix seconds in UTC. 1'750'248'000 / 86'400 is 20257.5 days, so it is noon; 20257 days are
    // 2893 weeks and 6 days after a Thursday, which gives Wednesday.
    static constexpr std::int64_t kWednesdayNoon = 1'750'248'000;

    // The order matters: the first session ends before the manager is destroyed, and the second
    // start comes an hour later, at 13:00. Both starts use the same server_ and folder_, so what
    // the first run saved is there for the second.
    void SetUp() override {
        start("fresh", kWednesdayNoon);
        session_.reset();
        // As a new process would, the next start reads the list afresh.
        ActivityMgr::destroyInstance();
        start("veteran", kWednesdayNoon + 3600);
    }
    // The session ends before its save folder is removed. Tests in one process share the folder's
    // path, so a folder left behind would carry its saves into the next test.
    ~ServedActivityTest() override {
        session_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Ends with the main screen up and its opening dialogs closed, so that each test begins from a
    // bare screen.
    void start(const std::string& profile, std::int64_t now) {
        session_.reset();
        SessionOptions options{.now = now, .profile = profile};
        options.host.saveFolder = folder_;
        options.host.serverUrl = server_.url();
        session_.emplace(options);
        session_->wait(3);
        ui::pushScreen(GameUILayer::create());
        session_->wait(1);
        close();
    }

    void openInbox() {
        ui::showOnScene(ActivityAndMessageLayer::create(nullptr));
        session_->wait(1);
    }
    // Presses back until no dialog is left. The loop has no limit, so it may only be used when
    // each open dialog yields to the back button.
    void close() {
        while (!inspect::dialogNames().empty()) {
            session_->pressBack();
            session_->wait(0.5f);
        }
    }
    // Looks for a node of that name first and for a shown text second. A target found neither way
    // throws, which fails the test at once instead of tapping nowhere.
    void tap(const std::string& target) {
        auto place = inspect::findNamed(target);
        if (!place) place = inspect::findText(target);
        if (!place) throw DriveError("nothing shows " + target);
        session_->tap(*place);
        session_->wait(0.5f);
    }
    // Moves the clock while the game is in the background, so the same session meets the new date
    // on its return, without a restart.
    void stayAway(int seconds) {
        session_->host().enterBackground();
        session_->skip(seconds);
        session_->host().enterForeground();
        session_->wait(3);
    }
    // Confirms the system's payment prompt. The fatal assert leaves only this helper, not the test
    // that called it.
    void pay() {
        ASSERT_NE(session_->host().getSystemUi().getPrompt(), nullptr);
        session_->host().getSystemUi().answer(true);
        session_->wait(1);
    }

    /// Whether the activity's poster is a page of the carousel.
    static bool showsPosterOf(const char* name) {
        const std::string poster = ActivityMgr::getInstance()->getActivity(name)->getImageSavedFilePath();
        bool found = false;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            if (sprite && sprite->getTexture() && sprite->getTexture()->getName() == poster) found = true;
            for (const auto& child : node.getChildren()) visit(*child);
        };
        visit(*engine::Director::getInstance()->getRunningScene());
        return found;
    }
    static int blue() { return CrystalManager::getInstance()->getCoin(CrystalType::Blue); }
    static int purple() { return CrystalManager::getInstance()->getCoin(CrystalType::Purple); }

    TestServer server_{engine::platform::wallClockSeconds};
    // The process id keeps test processes that run side by side out of each other's saves.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("fenbrook-served-" + std::to_string(getpid()));
    // Declared after server_, so it is also destroyed before it and the game never outlives its
    // server.
    std::optional<Session> session_;
};

TEST_F(ServedActivityTest, TheWeekendSaleIsShownAndSoldOnlyOnItsDays) {
    openInbox();
    EXPECT_TRUE(showsPosterOf(ActivityName::kExtDrop));
    EXPECT_FALSE(showsPosterOf(ActivityName::kHappyWeekend));
    close();
    EXPECT_FALSE(StoreManager::getInstance()->isCrazyDiscount());

    // Wednesday 13:00 plus three days is Saturday 13:00 UTC.
    stayAway(3 * kDay);
    openInbox();
    EXPECT_TRUE(showsPosterOf(ActivityName::kHappyWeekend));
    close();
    EXPECT_TRUE(StoreManager::getInstance()->isCrazyDiscount());
    ui::pushScreen(ShopLayer::create(true, false));
    session_->wait(1);
    EXPECT_THAT(inspect::dialogNames(), testing::Contains("ActivityPromptDialog"));
    close();

    // Two more days lead to Monday, when both the discount and the poster must be gone again.
    stayAway(2 * kDay);
    EXPECT_FALSE(StoreManager::getInstance()->isCrazyDiscount());
    openInbox();
    EXPECT_FALSE(showsPosterOf(ActivityName::kHappyWeekend));
}

// Buys the same pack twice and then empties the inbox, to show that only the first purchase adds
// the award.
TEST_F(ServedActivityTest, TheFirstPaymentsAwardWaitsInTheInboxAndPaysOnce) {
    ASSERT_NE(ActivityMgr::getInstance()->getValidActivity(ActivityName::kFirstPay), nullptr);
    const auto firstPayAwards = [] {
        return std::ranges::count(MessageCenter::getInstance()->getAwards(), std::string("award_first_pay"),
                                  [](const AwardItem& award) { return std::string(award.descKey); });
    };
    ASSERT_EQ(firstPayAwards(), 0);
    ui::pushScreen(ShopLayer::create(true, false));
    session_->wait(1);
    // Clears the dialogs the shop may open with, which would lie over the packs.
    close();
    // Nothing is claimed between the purchases, so a second award would raise the count to 2.
    for (int purchase = 0; purchase < 2; ++purchase) {
        tap("blue_crystal2");
        pay();
        EXPECT_EQ(ActivityMgr::getInstance()->getValidActivity(ActivityName::kFirstPay), nullptr);
        EXPECT_EQ(firstPayAwards(), 1);
    }

    session_->pressBack();
    session_->wait(1);
    openInbox();
    // Taken before any claim. The rises of 3 eggs and 1 freeze checked below are sums over all the
    // rows claimed, not over this award alone.
    const int eggs = FileStorage::getPetEggsCount(), frozen = SupplyTunables::getSupplyCount(PropKey::kFreeze);
    tap("mail");
    // Each claim takes the top row; the other rows are the packs' bonuses and the award for the level.
    while (!MessageCenter::getInstance()->getAwards().empty()) {
        const auto left = MessageCenter::getInstance()->getAwards().size();
        session_->tap({709, 292});
        session_->wait(1);
        // A tap that claims nothing, or more than one row, ends the test here; without this the
        // loop could run forever.
        ASSERT_EQ(MessageCenter::getInstance()->getAwards().size(), left - 1);
    }
    EXPECT_EQ(FileStorage::getPetEggsCount(), eggs + 3);
    EXPECT_EQ(SupplyTunables::getSupplyCount(PropKey::kFreeze), frozen + 1);
}

} // namespace
