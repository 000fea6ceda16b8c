#include <unistd.h>

#include <csignal>

#include "app/PlayerIdentity.h"
#include "drive/Session.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "framework/KslPrefs.h"
#include "framework/StringUtil.h"
#include "host/WindowLoop.h"
#include "support/BossBattle.h"
#include "support/FreshStart.h"
#include "support/Servers.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What a copy of the folder taken now holds. A file that goes meanwhile, such as the draft of a write, is not in it.
void copyFolder(const fs::path& from, const fs::path& to) {
    std::error_code gone;
    fs::create_directories(to);
    for (fs::recursive_directory_iterator entry(from, gone), end; entry != end; entry.increment(gone)) {
        const fs::path target = to / fs::relative(entry->path(), from);
        if (entry->is_directory(gone)) {
            fs::create_directories(target);
        } else {
            fs::copy_file(entry->path(), target, gone);
        }
    }
}

/// The real game on a save folder of its own, against a real server that outlives its runs: it fights the world boss,
/// ends in one way or another, and starts again on what it saved.
class FightEnd : public testing::Test {
protected:
    ~FightEnd() override {
        session_.reset();
        fs::remove_all(folder_);
    }

    void start(const fs::path& saves, const std::string& profile) {
        session_.emplace(SessionOptions{.host = {.display = HostOptions::Display::Offscreen,
                                                 .size = {960, 576},
                                                 .saveFolder = saves,
                                                 .locale = "us",
                                                 .serverUrl = server_.url()},
                                        .profile = profile});
    }

    /// A player who has the world boss open, in the middle of a fight.
    WDBoss& startFighting() {
        start(folder_ / "saves", "veteran");
        KslPrefs::setEndlessPlayerName("Ashford");
        did_ = PlayerIdentity::getUniqueUserId();
        openBossLobby(*session_);
        return startBossFight(*session_);
    }

    /// The game starts again on a save and opens the world-boss screen, which sends what it keeps.
    void startAgain(const fs::path& saves) {
        session_.reset();
        freshStart();
        start(saves, "fresh");
        ASSERT_EQ(PlayerIdentity::getUniqueUserId(), did_);
        WDBossMgr::getInstance()->fetchMatchInfo();
        session_->wait(1);
    }

    int counted() const {
        return server_.caller()
            .get("/worldboss/ranks?count=1&did=" + strutil::UrlEncode(did_))
            .json()
            .getInt("mydamage");
    }

    static int shown() { return static_cast<int>(WDBossMgr::getInstance()->getTotalDamage()); }

    static void useServer(const std::string& url) { engine::http::mapOrigin("http://game.fenbrook.invalid", url); }

    TestServer server_{engine::platform::wallClockSeconds};
    const fs::path folder_ = fs::temp_directory_path() / ("fenbrook-fight-end-" + std::to_string(getpid()));
    std::optional<Session> session_;
    std::string did_;
};

// What the fight dealt since its last report is saved when a signal ends the window's loop, and counted once when the
// game starts again, however often it does.
TEST_F(FightEnd, ASignalMidFightKeepsTheDamageSinceTheLastReport) {
    WDBoss& boss = startFighting();
    boss.hurt(400);
    WDBossMgr::getInstance()->syncStatus(false);
    session_->wait(0.5f);
    ASSERT_EQ(counted(), 400);
    const WDBossParts before = boss.getHPsLeft();
    boss.hurt(250);
    // A blow to the body is shared among the parts, each of which loses a whole number.
    int lost = 0;
    for (std::size_t part = 0; part < before.size(); ++part) lost += before[part] - boss.getHPsLeft()[part];
    ASSERT_NEAR(lost, 250, 4);
    ASSERT_EQ(shown(), 650);
    {
        WindowLoop loop(session_->host());
        std::raise(SIGTERM);
        loop.run();
    }
    for (int start = 0; start < 2; ++start) {
        startAgain(folder_ / "saves");
        EXPECT_EQ(counted(), 400 + lost) << "start " << start;
    }
    EXPECT_TRUE(WDBossMgr::getInstance()->getUnsentDamage().empty());
}

// A report is in the save before it leaves: a game killed while its answer is awaited sends it at the next start, and
// the server, which got it too, counts it once.
TEST_F(FightEnd, ASaveCopiedWhileAReportIsUnderWayHoldsIt) {
    WDBoss& boss = startFighting();
    HoldingServer holding(server_.caller());
    useServer(holding.url());
    boss.hurt(400);
    WDBossMgr::getInstance()->syncStatus(false);
    // Once it has left, a frame would wait for its answer.
    for (int frame = 0; frame < 10; ++frame) {
        for (int pause = 0; pause < 100 && holding.held() == 0; ++pause) std::this_thread::sleep_for(10ms);
        if (holding.held() > 0) break;
        session_->step();
    }
    ASSERT_EQ(holding.held(), 1);
    // What a game killed now leaves behind.
    copyFolder(folder_ / "saves", folder_ / "killed");

    startAgain(folder_ / "killed");
    EXPECT_EQ(counted(), 400);
    holding.letThrough();
    for (int pause = 0; pause < 500 && holding.handedOn() == 0; ++pause) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(holding.handedOn(), 1);
    EXPECT_EQ(counted(), 400) << "once";
    EXPECT_TRUE(WDBossMgr::getInstance()->getUnsentDamage().empty());
}

} // namespace
