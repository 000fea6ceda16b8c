#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "app/StatManager.h"
#include "drive/Inspector.h"
#include "engine/platform/Platform.h"
#include "framework/Json.h"
#include "server/WorldBoss.h"
#include "support/BossBattle.h"
#include "support/OnlineTest.h"

using namespace testing;

namespace {

constexpr char kMatch[] = "/worldboss/match";
constexpr char kRanks[] = "/worldboss/ranks";
constexpr char kWarGoesOn[] = "The war ends in";

/// A server on the loopback port of the test's own. It counts the requests for each path and answers each as the
/// test likes, or keeps it waiting until the test lets it go.
class LoopbackServer {
public:
    /// Given the request's target, the body of the answer; none closes the connection without a word.
    using Answer = std::function<std::optional<std::string>(const std::string& target)>;

    explicit LoopbackServer(Answer answer) : answer_(std::move(answer)), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int reuse = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        listen(socket_, SOMAXCONN);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
    }

    ~LoopbackServer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
        }
        thread_.request_stop();
        thread_.join();
        close(socket_);
    }

    const std::string& url() const { return url_; }

    void answer(Answer answer) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }

    int count(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        const auto found = counts_.find(path);
        return found == counts_.end() ? 0 : found->second;
    }

    /// The requests from now on wait for `release`.
    void hold() {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        const std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    /// The path of the request that is kept waiting, if one is.
    std::string waitingOn() const {
        const std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd incoming{.fd = socket_, .events = POLLIN};
            if (poll(&incoming, 1, 20) <= 0) continue;
            const int client = accept(socket_, nullptr, nullptr);
            if (client < 0) continue;
            respond(client);
            close(client);
        }
    }

    void respond(int client) {
        const std::optional<std::string> target = readTarget(client);
        if (!target) return;
        std::unique_lock lock(mutex_);
        const std::string path = target->substr(0, target->find('?'));
        ++counts_[path];
        if (held_) waiting_ = path;
        changed_.wait(lock, [this] { return !held_ || stopping_; });
        waiting_.clear();
        const Answer answer = answer_;
        lock.unlock();

        const std::optional<std::string> body = answer(*target);
        if (!body) return;
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
            std::to_string(body->size()) + "\r\n\r\n" + *body;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    /// Reads the whole request, and returns its target.
    static std::optional<std::string> readTarget(int client) {
        std::string request;
        std::size_t headEnd = std::string::npos;
        std::size_t length = 0;
        char buffer[4096];
        while (headEnd == std::string::npos || request.size() < headEnd + 4 + length) {
            const ssize_t read = recv(client, buffer, sizeof buffer, 0);
            if (read <= 0) return {};
            request.append(buffer, static_cast<std::size_t>(read));
            if (headEnd != std::string::npos || (headEnd = request.find("\r\n\r\n")) == std::string::npos) continue;
            std::string head = request.substr(0, headEnd);
            std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
            if (const auto field = head.find("\r\ncontent-length:"); field != std::string::npos)
                length = std::stoul(head.substr(field + 17));
        }
        const std::size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    Answer answer_;
    int socket_;
    std::string url_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, int> counts_;
    bool held_ = false;
    std::string waiting_;
    bool stopping_ = false;
    std::jthread thread_;
};

/// The world boss's lobby, with the local server behind a loopback server of the test's own.
class LobbyTest : public OnlineTest {
protected:
    LobbyTest() { useServer(front_.url()); }
    ~LobbyTest() override { engine::platform::setLoadsInStep(true); }

    /// What the real server says.
    LoopbackServer::Answer forward() const {
        return [this](const std::string& target) { return server_.caller().get(target).body; };
    }
    static LoopbackServer::Answer refuse() {
        return [](const std::string&) { return std::nullopt; };
    }

    /// Steps in real time, as in a window, until that holds.
    bool playUntil(const std::function<bool()>& holds, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            session_.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static int shown(const std::string& dialog) {
        return static_cast<int>(std::ranges::count(inspect::dialogNames(), dialog));
    }

    LoopbackServer front_{refuse()};
};

class ShopOverTheLobbyTest : public LobbyTest, public WithParamInterface<bool> {};

// The player opens the shop while the lobby's request is under way, and its answer comes, or fails, while the
// shop is open: the lobby, which had stopped listening, asks again on its return.
TEST_P(ShopOverTheLobbyTest, AnAnswerMissedMeanwhileIsAskedForAgain) {
    const bool answered = GetParam();
    openBossLobby(session_);
    EXPECT_FALSE(inspect::findText(kWarGoesOn)) << "the server could not be reached";

    // In the driver a frame would wait for the answer; in a window it comes when it comes.
    engine::platform::setLoadsInStep(false);
    front_.hold();
    ASSERT_TRUE(playUntil([this] { return front_.waitingOn() == kMatch; }, 5)) << "the lobby keeps asking";
    session_.tap(*inspect::findNamed("ui_shop_btn.png"));
    ASSERT_TRUE(playUntil([] { return inspect::screenName() == "ShopLayer"; }, 5));

    front_.answer(answered ? forward() : refuse());
    front_.release();
    engine::platform::setLoadsInStep(true);
    session_.wait(1);
    ASSERT_EQ(inspect::screenName(), "ShopLayer");
    const int asked = front_.count(kMatch);

    front_.answer(forward());
    session_.pressBack();
    session_.wait(2);
    EXPECT_EQ(inspect::screenName(), "WorldBossMapLayer");
    EXPECT_GT(front_.count(kMatch), asked);
    EXPECT_TRUE(inspect::findText(kWarGoesOn));
    EXPECT_EQ(shown("ProgressLayer"), 0);
}

INSTANTIATE_TEST_SUITE_P(Answer, ShopOverTheLobbyTest, Values(true, false),
                         [](const auto& info) { return info.param ? "Arrives" : "Fails"; });

json::Array fullHealth() {
    json::Array parts;
    for (const long part : server::WorldBoss::kFullHealth) parts.add(part);
    return parts;
}

// A server whose clock lags the game's still calls a war open that has ended, and wants a newer game for it.
TEST_F(LobbyTest, AfterAWarTheLobbyAsksOnceASecondAndTellsOfTheVersionOnce) {
    const int now = StatManager::getInstance()->getCurrentTimeStamp();
    const auto war = [](int start, int status, const char* version) {
        return json::Object()
            .add("status", status)
            .add("version", version)
            .add("war_id", 7)
            .add("hp", fullHealth())
            .add("starttime", start)
            .add("last", 600)
            .add("count", 3)
            .str();
    };
    const std::string lagging = war(now - 700, 1, "99.0");
    front_.answer([lagging](const std::string& target) -> std::optional<std::string> {
        if (target.starts_with(kMatch)) return lagging;
        return R"({"status":0,"war_id":7})";
    });
    openBossLobby(session_);

    int before = front_.count(kMatch);
    session_.wait(6);
    const int asked = front_.count(kMatch) - before;
    EXPECT_GE(asked, 5) << "it keeps asking";
    EXPECT_LE(asked, 7);
    EXPECT_EQ(shown("ConfirmDialog"), 1);
    EXPECT_FALSE(inspect::findText(kWarGoesOn));

    // Until the server announces the next war.
    const std::string next = war(now + 3600, 0, "1.0");
    front_.answer([next](const std::string& target) -> std::optional<std::string> {
        if (target.starts_with(kMatch)) return next;
        return R"({"status":0,"war_id":7})";
    });
    session_.wait(2);
    before = front_.count(kMatch);
    session_.wait(4);
    EXPECT_EQ(front_.count(kMatch), before);
    EXPECT_TRUE(inspect::findText("The next war begins in"));
    EXPECT_EQ(shown("ConfirmDialog"), 1);
}

} // namespace
