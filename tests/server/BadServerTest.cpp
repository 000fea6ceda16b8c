#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>

#include "arena/screens/PvpMapLayer.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "economy/screens/FreeCodeLayer.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "framework/StringTunables.h"
#include "modes/screens/RankListLayers.h"
#include "support/OnlineTest.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"
#include "worldboss/screens/WorldBossMapLayer.h"

using namespace testing;
using Clock = std::chrono::steady_clock;

namespace {

/// A loopback port that takes connections and never says a word, until it goes.
class SilentServer {
public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        listen(socket_, SOMAXCONN);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentServer() { close(socket_); }

    const std::string& url() const { return url_; }

private:
    int socket_;
    std::string url_;
};

/// An address where nothing listens.
std::string closedPort() {
    const SilentServer gone;
    return gone.url();
}

/// The game on the real server, which then fails in some way.
class BadServerTest : public OnlineTest {
protected:
    static constexpr char kBackdrop[] = "GameUILayer";
    static constexpr char kModes[] = "ModeLayer";

    static std::string says(const char* key) { return StringTunables::getString(key); }
    static int purple() { return CrystalManager::getInstance()->getCoin(CrystalType::Purple); }

    /// Plays in real time until the text shows. No frame may take long: the game never waits for the server.
    bool showsWithin(const std::string& text, double seconds) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        for (auto last = Clock::now(); Clock::now() < deadline;) {
            session_.step();
            EXPECT_LT(Clock::now() - last, std::chrono::milliseconds(500)) << "a frame stalled";
            last = Clock::now();
            if (inspect::findText(text)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    /// A plain screen to open the others on, as the driver does.
    void openOnBackdrop(const std::function<void()>& open) {
        backdrop_ = GameUILayer::create();
        engine::Director::getInstance()->popToRootScene();
        ui::replaceScreen(backdrop_);
        session_.step();
        open();
        session_.wait(1);
    }
    template <class Screen>
    void openScreen() {
        openOnBackdrop([] { ui::pushScreen(Screen::create()); });
    }
    void openDialog(const std::function<engine::Node*(GameUILayer*)>& create) {
        openOnBackdrop([&] { ui::showOnScene(create(backdrop_)); });
    }

    /// Back to where the game leads from there: the backdrop under a dialog, the mode menu from a mode's screen.
    void leave(const std::string& expected) {
        const auto closeDialogs = [this] {
            for (int tries = 0; tries < 5 && !inspect::dialogNames().empty(); ++tries) {
                session_.pressBack();
                session_.wait(0.5f);
            }
        };
        closeDialogs();
        if (inspect::screenName() != expected) session_.pressBack();
        session_.wait(1);
        closeDialogs();
        EXPECT_EQ(inspect::screenName(), expected);
    }

    /// Every screen that asks the server says so in its own words, and lets the player go on. A promo code is
    /// reported as bad only when an answer came.
    void expectEveryScreenToCope(double seconds, const char* promoCodeText) {
        openScreen<PvpMapLayer>();
        EXPECT_TRUE(showsWithin(says("network_error"), seconds)) << "the arena";
        leave(kModes);

        openScreen<WorldBossMapLayer>();
        EXPECT_TRUE(showsWithin(says("network_error"), seconds)) << "the world boss";
        leave(kModes);

        const int before = purple();
        openDialog([](GameUILayer* owner) { return FreeCodeLayer::create(owner, "pcMARSH1"); });
        EXPECT_TRUE(showsWithin(says(promoCodeText), seconds)) << "a promo code";
        EXPECT_EQ(purple(), before);
        session_.wait(3);

        // The list says nothing of its own, and shows the player's row alone.
        openDialog([](GameUILayer* owner) { return EndlessRankListLayer::create(owner, 1); });
        EXPECT_THAT(inspect::dialogNames(), ElementsAre("EndlessRankListLayer"));
        EXPECT_TRUE(inspect::findText(kNickname));
        leave(kBackdrop);

        session_.startBattle(1);
        EXPECT_TRUE(session_.isInBattle());
    }

    GameUILayer* backdrop_ = nullptr;
};

TEST_F(BadServerTest, ADownServerIsReportedAndTheGameGoesOn) {
    useServer(closedPort());
    expectEveryScreenToCope(5, "network_error");
}

// A server that is reached and answers with a failure is reported in words that hold for it as for one out of reach.
TEST_F(BadServerTest, AFailingServerIsReportedAndTheGameGoesOn) {
    answerWith("", 500);
    openScreen<PvpMapLayer>();
    EXPECT_TRUE(showsWithin("The request to the server failed. Please try again.", 5));
    leave(kModes);
    expectEveryScreenToCope(5, "network_error");
}

TEST_F(BadServerTest, GarbageIsReportedAndTheGameGoesOn) {
    for (const char* garbage : {"<html><body>502 Bad Gateway</body></html>", R"({"status":1,"hpLeft":[1,)"}) {
        SCOPED_TRACE(garbage);
        answerWith(garbage);
        expectEveryScreenToCope(5, "toast_free_code_error");
        goOnline();
    }
}

// A rank list that the server answers with something else shows the rows at hand, and stops waiting.
TEST_F(BadServerTest, ARankListAnsweredWithGarbageStopsWaiting) {
    answerWith("<html><body>502 Bad Gateway</body></html>");
    const std::function<engine::Node*(GameUILayer*)> lists[] = {
        [](GameUILayer* owner) { return EndlessRankListLayer::create(owner, 4); },
        [](GameUILayer* owner) { return TaskRankListLayer::create(owner); },
    };
    for (const auto& list : lists) {
        openDialog(list);
        EXPECT_EQ(inspect::dialogNames().size(), 1);
        EXPECT_FALSE(inspect::findNamed("spinner.png")) << inspect::dialogNames().front();
        EXPECT_TRUE(inspect::findText(kNickname));
        leave(kBackdrop);
    }
}

// The requests are made one after another, so each one that is held up holds up the next: one is enough here.
TEST_F(BadServerTest, ASlowServerIsGivenUpOnAndTheGameGoesOnMeanwhile) {
    const SilentServer silent;
    useServer(silent.url());
    // As in a real window: the driver would otherwise wait for every answer before the next frame.
    engine::platform::setLoadsInStep(false);
    openScreen<PvpMapLayer>();
    const auto start = Clock::now();
    EXPECT_TRUE(showsWithin(says("network_error"), 75));
    EXPECT_GT(Clock::now() - start, std::chrono::seconds(30)) << "it was given time";
    goOnline();
    leave(kModes);
    engine::platform::setLoadsInStep(true);

    openScreen<PvpMapLayer>();
    EXPECT_FALSE(showsWithin(says("network_error"), 2)) << "once the server answers again";
    EXPECT_TRUE(inspect::findText("Won 0, lost 0"));
    EXPECT_FALSE(inspect::findText("Rank: -1"));
}

} // namespace
