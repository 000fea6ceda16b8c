/*
 * Tests the game server over real connections: its files, its ranks, arena and boss war, what it
 * does with slow or malformed clients, and how its database and its packed archive outlive
 * restarts, damage and full disks. Most tests use a fixture whose server reads the time from a
 * variable, so that days pass by adding to it. Ordinary requests go through Caller, while
 * StalledClient writes raw bytes and leaves requests unfinished. Tests of restarts run one server
 * after another on the same folder, each in a scope of its own so that the first is gone before
 * its files are read or changed.
 */
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>

#include "ServerProgram.h"
#include "arena/FightDigest.h"
#include "framework/BuildSettings.h"
#include "framework/StringUtil.h"
#include "framework/Xml.h"
#include "framework/Xxtea.h"
#include "server/Database.h"
#include "server/WorldBoss.h"
#include "support/Servers.h"
#include "support/SmallDisk.h"

using namespace testing;
using server::WorldBoss;

namespace {

/// The salt of the fight digest that the tunables have always held, and that every game before them was built with.
constexpr char kSharedSalt[] = "bulrushes";

// The id doubles as the name. The default list holds one empty tower, which is enough for the
// defence to be offered to others; an empty text is stored but not offered.
Caller::Answer uploadDefense(const Caller& client, const std::string& did, const std::string& towers = "[{}]") {
    json::Object data;
    data.add("did", did).add("name", did).add("region", "UK").add("level", 1).add("power", 10);
    return client.post("/arena/submit_defense", data.add("defense", json::Object().add("towers", towers).str()));
}

// The digest ties together both players, the salt that was lent for the fight and the salt that
// game and server share, so a wrong value for any one of them gets the report refused.
Caller::Answer reportWinTo(const Caller& client, const std::string& attacker, const std::string& defender,
                           const std::string& salt, const std::string& sharedSalt) {
    json::Object data;
    data.add("mdid", attacker).add("edid", defender).add("md5", fightDigest(attacker, salt, sharedSalt, defender));
    return client.post("/arena/submit_result", data.add("result", 1));
}

class GameServerTest : public Test {
protected:
    /// A Wednesday, later than any file's time.
    static constexpr std::int64_t kStart = 4'102'876'800;

    json::Value get(const std::string& target) const { return client_.get(target).json(); }
    json::Value match() const { return get("/worldboss/match"); }
    // Asking has an effect: once a war is over, this tells the player its final ranking, and
    // damage that the player sends late for that war is refused from then on.
    json::Value warRanks(const std::string& did) const { return get("/worldboss/ranks?count=200&did=" + did); }

    Caller::Answer upload(const std::string& did, const std::string& towers = "[{}]") const {
        return uploadDefense(client_, did, towers);
    }
    Caller::Answer reportWin(const std::string& attacker, const std::string& defender, const std::string& salt) const {
        return reportWinTo(client_, attacker, defender, salt, kSharedSalt);
    }

    // Atomic because the server's threads read it while the test moves it. It stands before the
    // server so that it is made first and destroyed last, as the server's clock refers to it.
    std::atomic<std::int64_t> now_ = kStart;
    TestServer server_{[this] { return now_.load(); }};
    Caller client_ = server_.caller();
};

// A file that can't be decrypted is parsed as empty text, so the failure shows in what the caller
// looks for in it.
xml::Element deciphered(const std::string& file) {
    return xml::parse(xxtea_decrypt(file, BuildSettings::resourceKey()).value_or(""));
}

// The time is encoded with the caller's own id: decoding it with ann's gives the server's clock,
// with another's it gives 0.
TEST_F(GameServerTest, SignsTheTimeForTheCaller) {
    const auto answer = client_.post("/games/mx4/google/login.php", "gid=ann");
    EXPECT_THAT(answer.body, EndsWith("}"));
    EXPECT_EQ(strutil::decodeValue(answer.json().getString("time"), "ann"), kStart);
    EXPECT_EQ(strutil::decodeValue(answer.json().getString("time"), "bob"), 0);
}

TEST_F(GameServerTest, ServesEachFileOnlyWhenItHasChanged) {
    for (const std::string folder : {"/mx4/", "/mx4_debug/"}) {
        for (const char* file : {"updata.xml", "data.zip", "store.xml", "store_tencent.xml", "activity.xml"}) {
            const auto first = client_.get(folder + file, "");
            EXPECT_EQ(first.status, 200) << file;
            // The date goes back with a space behind it and must still be recognised as the same.
            EXPECT_EQ(client_.get(folder + file, first.lastModified + " ").status, 304) << file;
        }
    }
    // The store list is served enciphered and the description plain. The description's checksum
    // has to be that of the very archive that is served.
    EXPECT_TRUE(deciphered(client_.get("/mx4/store.xml").body));
    EXPECT_EQ(xml::parse(client_.get("/mx4/updata.xml").body).child("data_md5").text(),
              MD5String(client_.get("/mx4/data.zip").body));
}

TEST_F(GameServerTest, MovesTheSaleToEveryWeekend) {
    std::string lastModified;
    // Each round moves the clock on by a week. The date of the last answer goes along with the
    // next request, so the second round also shows that a list which changed with the week is sent
    // whole.
    for (int week = 0; week < 2; ++week, now_ += 7 * 24 * 3600) {
        const auto list = client_.get("/mx4/activity.xml", lastModified);
        lastModified = list.lastModified;
        const auto activities = deciphered(list.body).children();
        const auto sale =
            std::ranges::find_if(activities, [](const auto& each) { return each.has("displayStartTime"); });
        ASSERT_NE(sale, activities.end());
        // The clock stands on a Wednesday in both rounds, so two days later is the Friday of that
        // same week.
        EXPECT_EQ(sale->getString("displayStartTime"), std::to_string(now_ + 2 * 24 * 3600));
    }
}

TEST_F(GameServerTest, RefusesBadRequestsAndChangesNothing) {
    // A snapshot of the ranks and of what is kept for x, the id that most of the bad requests use.
    // Comparing it before and after shows a request that was refused but still left something
    // behind.
    const auto everything = [this] {
        return client_.get("/endless/mine?did=x").body + client_.get("/expedition/mine?did=x").body +
               client_.get("/arena/ranks?count=200").body + warRanks("x").str();
    };
    const std::string before = everything();
    for (const char* target :
         {"/mx4/../build_config.xml", "/mx4/activity/../../default_release.png", "/mx4/%2e%2e/qvchannel.txt",
          "/mx4//etc/passwd", "/endless/ranks?start=1&count=50&level=16", "/arena/ranks?count=-1",
          "/arena/defense?did=x&target='%20OR%201=1--", "/prompt/promo_code2.php?key=bcGUESS1", "/endless/submit"}) {
        // The refusal has to be in the 400s: the fault is put on the request, and a 500 would mean
        // that the server itself failed on it.
        EXPECT_THAT(client_.get(target).status, AllOf(Ge(400), Lt(500))) << target;
    }
    // Each row spoils one thing in a request that would otherwise pass, such as a missing id,
    // bytes that are not UTF-8, a number written as 9e9, an id that begins like a rival's, a name
    // of 200 letters, JSON that breaks off or nests 50,000 deep, and damage for four parts or
    // below zero.
    const std::pair<const char*, std::string> posts[] = {
        {"/endless/submit", "level=1&wave=9&score=9&name=x"},
        {"/endless/submit", "level=1&wave=9&score=9&name=%ff%fe&did=x"},
        {"/endless/submit", "level=1&wave=9e9&score=9&name=x&did=x"},
        {"/endless/submit", "level=1&wave=9&score=9&name=x&did=rival-0"},
        {"/expedition/submit", "stage=1&score=9&did=x&name=" + std::string(200, 'x')},
        {"/arena/submit_defense", "data=[1"},
        {"/arena/submit_defense", "data=" + std::string(50'000, '[')},
        {"/worldboss/sync", R"(data={"did":"x","name":"x","region":"","damage":[9,9,9,9]})"},
        {"/worldboss/sync", R"(data={"did":"x","name":"x","region":"","damage":[9,9,9,9,-9]})"},
        {"/worldboss/sync", R"(data={"name":"x","region":"","damage":[0,0,0,0,0]})"},
        {"/worldboss/sync", R"(data={"did":"","name":"x","region":"","damage":[0,0,0,0,0]})"},
        {"/worldboss/sync", R"(data={"did":"x","region":"","damage":[0,0,0,0,0]})"},
    };
    for (const auto& [path, form] : posts) {
        EXPECT_THAT(client_.post(path, form).status, AllOf(Ge(400), Lt(500))) << form.substr(0, 80);
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(GameServerTest, KeepsTheBestRunAndRanksItAmongOthers) {
    const auto submit = [this](const std::string& run) {
        return client_.post("/endless/submit", "level=3&name=Ann&did=ann&" + run).json().getInt("rank");
    };
    // The wave counts before the score: wave 1 is far down the list even with 5000 points, while
    // wave 500 with 70 points is first. The later run of wave 499 has more points but does not
    // replace it.
    EXPECT_GT(submit("wave=1&score=5000"), 20);
    EXPECT_EQ(submit("wave=500&score=70"), 1);
    EXPECT_EQ(submit("wave=499&score=9999"), 1);
    const auto levels = get("/endless/mine?did=ann").items();
    ASSERT_EQ(levels.size(), 15u);
    // Levels count from 1, so level 3 is at index 2. All three runs are counted, though just the
    // best one is kept.
    EXPECT_EQ(levels[2].str(), R"({"level":3,"count":3,"rank":1,"wave":500,"score":70})");
}

TEST_F(GameServerTest, TakesEachSaltOnceAndFromItsHolderAlone) {
    upload("ann");
    upload("bob");
    const std::string salt = get("/arena/defense?target=bob&did=ann").getString("salt");
    // A made-up salt fails, and so does the right one in the hands of someone it was not lent to.
    // Neither attempt uses it up: ann's own report is taken after both.
    EXPECT_EQ(reportWin("ann", "bob", "guess").status, 403);
    EXPECT_EQ(reportWin("eve", "bob", salt).status, 403);
    EXPECT_EQ(reportWin("ann", "bob", salt).json().getInt("score"), 120);
    EXPECT_EQ(reportWin("ann", "bob", salt).status, 403);

    const auto fights = get("/arena/history?did=bob&count=20").items();
    // Bob's history holds a fight with a rival besides ann's, and ann's win cost him points.
    // Asking once more at the end shows that reading the history adds no further fight.
    ASSERT_EQ(fights.size(), 2u);
    EXPECT_THAT(fights[0].getString("adid"), StartsWith("rival-"));
    EXPECT_EQ(fights[1].getString("aname"), "ann");
    EXPECT_LT(fights[1].getInt("scoredelta"), 0);
    EXPECT_EQ(get("/arena/history?did=bob&count=20").items().size(), 2u);
}

// A result that the game keeps while its player fights the same defence again is proved by the salt of its own fight.
TEST_F(GameServerTest, TakesAKeptResultAfterTheSameDefenceIsLentAgain) {
    upload("ann");
    upload("bob");
    const auto lend = [this] { return get("/arena/defense?target=bob&did=ann").getString("salt"); };
    std::vector<std::string> salts;
    // With 33 salts lent and the latest 32 kept, the one at index 0 is forgotten and those at 1 to
    // 32 are still good.
    for (int fight = 0; fight < 33; ++fight) salts.push_back(lend());
    // Every accepted win adds 20 points, so 120, 140 and 160 also show that the refused report in
    // between changed nothing.
    EXPECT_EQ(reportWin("ann", "bob", salts[1]).json().getInt("score"), 120);
    EXPECT_EQ(reportWin("ann", "bob", salts[1]).status, 403) << "used up";
    EXPECT_EQ(reportWin("ann", "bob", salts.back()).json().getInt("score"), 140);
    EXPECT_EQ(reportWin("ann", "bob", salts[2]).json().getInt("score"), 160);
    EXPECT_EQ(reportWin("ann", "bob", salts[0]).status, 403) << "lent before the 32 latest";
}

// Salts lent when an attacker held one of each defence still prove their fights.
TEST(ArenaSalts, LentBeforeEachFightHadItsOwnStillProveTheirResults) {
    // The process id in the name keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("fenbrook-old-salts-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    {
        // Lets the server make its database and store both players, then ends with the scope, so
        // that the file is free for the changes below.
        const TestServer made([] { return std::int64_t{4'102'876'800}; }, folder);
        uploadDefense(made.caller(), "ann");
        uploadDefense(made.caller(), "bob");
    }
    {
        // Turns the database back to the earlier layout, with one salt for each pair of players,
        // and puts one salt in it that was lent under that layout.
        server::Database old(folder / "server.db");
        old.execute(
            "DROP TABLE lent_salts; CREATE TABLE salts (attacker TEXT, defender TEXT, salt TEXT, "
            "PRIMARY KEY (attacker, defender)); INSERT INTO salts VALUES ('ann', 'bob', 'cafe');");
    }
    {
        const TestServer server([] { return std::int64_t{4'102'876'800}; }, folder);
        // The salt moved over proves its fight once, and like a new one it is used up by that.
        EXPECT_EQ(reportWinTo(server.caller(), "ann", "bob", "cafe", kSharedSalt).json().getInt("score"), 120);
        EXPECT_EQ(reportWinTo(server.caller(), "ann", "bob", "cafe", kSharedSalt).status, 403);
    }
    // The earlier table has to be gone after the move, or its salts could be taken over again at
    // the next start.
    EXPECT_EQ(
        server::Database(folder / "server.db").queryNumber("SELECT count(*) FROM sqlite_master WHERE name = 'salts'"),
        0);
    std::filesystem::remove_all(folder);
}

TEST(FightDigest, IsProvedWithTheSharedSaltOfTheServersTunables) {
    const auto folder = std::filesystem::temp_directory_path() / ("fenbrook-shared-salt-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "assets/data");
    // The server reads its tunables enciphered with the resource key, so the test's table is
    // encrypted in the same way. It is the one file in this assets folder.
    std::ofstream(folder / "assets/data/global_config.xml", std::ios::binary)
        << xxtea_encrypt(R"(<config><i key="arena_fight_salt" value="cattails"/></config>)",
                         BuildSettings::resourceKey())
               .value();
    {
        const server::GameServer server(
            {.assetsFolder = folder / "assets", .dataFolder = folder / "data", .channel = "googleplay"});
        const Caller client(server.getUrl());
        uploadDefense(client, "ann");
        uploadDefense(client, "bob");
        const auto lend = [&] { return client.get("/arena/defense?target=bob&did=ann").json().getString("salt"); };
        // A digest made with the usual shared salt fails here and one made with the salt from the
        // table passes, so the server takes it from its assets. Each report borrows a new salt, so
        // the first can't spoil the second.
        EXPECT_EQ(reportWinTo(client, "ann", "bob", lend(), kSharedSalt).status, 403);
        EXPECT_EQ(reportWinTo(client, "ann", "bob", lend(), "cattails").status, 200);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(GameServerTest, OffersOnlyDefencesWithTowers) {
    EXPECT_EQ(upload("idle", "").status, 200);
    upload("bob");
    // Ann is offered bob, but not idle, whose defence was accepted without towers. Bob is not
    // offered himself.
    EXPECT_THAT(client_.get("/arena/opponents?did=ann&count=12").body, AllOf(HasSubstr("bob"), Not(HasSubstr("idle"))));
    EXPECT_THAT(client_.get("/arena/opponents?did=bob&count=12").body, Not(HasSubstr("bob")));
}

TEST_F(GameServerTest, LosesNoDamageOfFiftyPlayersAtOnce) {
    {
        // The threads are joined at the end of this scope, so all 200 blows have been answered
        // before the health is read.
        std::vector<std::jthread> players;
        for (int player = 0; player < 50; ++player) {
            players.emplace_back([this, player] {
                for (int blow = 0; blow < 4; ++blow)
                    EXPECT_EQ(client_.strike(std::to_string(player), {10, 1, 0, 0, 2}).status, 200);
            });
        }
    }
    // A blow of nothing reads the health. Two hundred blows took 2000 from the body's 600,000, 200
    // from the second part and 400 from the last, each of which had 100,000.
    EXPECT_EQ(client_.strike("onlooker", {0, 0, 0, 0, 0}).json()["hpLeft"].str(), "[598000,99800,100000,100000,99600]");
    // Four blows of 10 + 1 + 2 make 52 for one player.
    EXPECT_EQ(warRanks("49").getInt("mydamage"), 52);
}

/// A connection that sends the start of a request, or nothing, and then no more. With a small `receiveBuffer` it
/// is slow to take its reply too.
class StalledClient {
public:
    // Does not throw when the connection fails: isConnected() tells. With an empty `start` it just
    // connects, as sending nothing returns 0, which is the size asked for.
    StalledClient(const std::string& url, const std::string& start, int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // A send that the server no longer takes gives up.
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        // Set before connecting, because TCP settles how far its receive window can scale while
        // the connection is made.
        if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     ::send(socket_, start.data(), start.size(), 0) == static_cast<ssize_t>(start.size());
    }
    // The socket moves to the new object and the old one is left with -1, so that it is closed
    // once. A vector of clients needs this when it grows.
    StalledClient(StalledClient&& other) noexcept
        : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}
    ~StalledClient() {
        if (socket_ >= 0) ::close(socket_);
    }

    bool isConnected() const { return connected_; }

    /// Sends one more byte of the request; false once the server has closed the connection.
    bool send(char byte) const { return ::send(socket_, &byte, 1, MSG_NOSIGNAL) == 1; }
    /// Sends more of the request; false once the server no longer takes it.
    bool send(std::string_view text) const {
        while (!text.empty()) {
            // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
            // SIGPIPE and end the whole test program.
            const ssize_t sent = ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
            // Covers a closed connection as well as a server that stopped reading, for which the
            // send gives up after its two seconds.
            if (sent <= 0) return false;
            text.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Whether the server has closed the connection already, with or without a word.
    bool isDropped() const {
        // Reads away whatever has arrived until the stream ends, which recv reports as 0, or until
        // nothing is waiting, which gives -1. The bytes are lost, so call answer() first when they
        // matter.
        char bytes[512];
        ssize_t got = 0;
        while ((got = ::recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) continue;
        return got == 0;
    }

    /// What the server answers, up to its closing the connection or for a second at most.
    std::string answer() const {
        std::string answer;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
            // The wait is rounded up to a whole millisecond; rounded down, the last fraction would
            // become a wait of 0 and the loop would spin until the end.
            if (::poll(&entry, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count())) !=
                1)
                break;
            char bytes[512];
            const ssize_t got = ::recv(socket_, bytes, sizeof bytes, 0);
            // Either the server has closed the connection or it was reset. What came before that
            // is still returned.
            if (got <= 0) break;
            answer.append(bytes, static_cast<std::size_t>(got));
        }
        return answer;
    }

    /// Takes up to `count` bytes of what the server sends, no faster than `perSecond` of them, until the server closes
    /// the connection or `longest` has passed. Gives how many it took.
    std::size_t take(std::size_t count, double perSecond, std::chrono::seconds longest) const {
        const auto start = std::chrono::steady_clock::now();
        std::size_t taken = 0;
        char bytes[4096];
        while (taken < count && std::chrono::steady_clock::now() - start < longest) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            // What may be taken by now, less what has been. At 125,000 a second, 12,501 bytes are
            // allowed after 0.1 seconds; the extra 1 lets the first byte through at once, and
            // `count` is the cap.
            const double allowed =
                std::min<double>(elapsed.count() * perSecond + 1, count) - static_cast<double>(taken);
            if (allowed < 1) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
            // Waits a tenth of a second at most, so that `longest` is looked at again even when
            // the server sends nothing.
            if (::poll(&entry, 1, 100) != 1) continue;
            const ssize_t got = ::recv(socket_, bytes, std::min<std::size_t>(sizeof bytes, allowed), 0);
            if (got <= 0) break;
            taken += static_cast<std::size_t>(got);
        }
        return taken;
    }

    /// Whether the server has closed the connection by then, with or without a word.
    bool isDroppedWithin(std::chrono::milliseconds wait) const {
        const auto end = std::chrono::steady_clock::now() + wait;
        // Bytes that arrive are thrown away and the wait goes on with the time that is left, so an
        // answer alone does not count as a drop. The end of the stream and a reset both do.
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) != 1) return false;
            char bytes[512];
            if (::recv(socket_, bytes, sizeof bytes, 0) <= 0) return true;
        }
    }

private:
    int socket_;
    bool connected_ = false;
};

// More clients stall than a server with one thread for each core could serve. A login must still
// be answered within a second, and then every one of the stalled has to be dropped.
TEST_F(GameServerTest, ClientsThatStallHoldUpNobodyElseAndAreDropped) {
    const std::string url = server_.url();
    const unsigned oneThreadACore = std::max(8u, std::thread::hardware_concurrency());
    std::vector<StalledClient> stalled;
    for (unsigned i = 0; i < oneThreadACore + 4; ++i) {
        // Three kinds in turn: nothing at all, a header that breaks off, and a whole header with 5
        // of the 100 bytes of body that it declares.
        stalled.emplace_back(url, i % 3 == 0   ? ""
                                  : i % 3 == 1 ? "POST /games/mx4/google/login.php HTTP/1.1\r\nHost: a"
                                               : "POST /games/mx4/google/login.php HTTP/1.1\r\nContent-Length: "
                                                 "100\r\n\r\ngid=a");
        ASSERT_TRUE(stalled.back().isConnected());
    }
    // Let the server take them all in before the login comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto asked = std::chrono::steady_clock::now();
    const auto answer = client_.post("/games/mx4/google/login.php", "gid=ann");
    EXPECT_EQ(answer.status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));

    for (const StalledClient& client : stalled) EXPECT_TRUE(client.isDroppedWithin(std::chrono::seconds(10)));
}

TEST_F(GameServerTest, ClientsThatTrickleTheirRequestsAreDroppedByTheDeadline) {
    // A byte every 0.4 s is well within the wait for the next bytes, but the header would take half a minute.
    const std::string header =
        "POST /games/mx4/google/login.php HTTP/1.1\r\nHost: a client that trickles\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n";
    constexpr auto kEachByte = std::chrono::milliseconds(400);
    constexpr auto kLongestWait = std::chrono::seconds(10);
    std::vector<StalledClient> slow;
    for (int i = 0; i < 3; ++i) {
        slow.emplace_back(server_.url(), "");
        ASSERT_TRUE(slow.back().isConnected());
    }
    const auto began = std::chrono::steady_clock::now();
    std::vector<bool> dropped(slow.size(), false);
    std::chrono::steady_clock::duration answeredIn{};
    for (std::size_t sent = 0; sent < header.size(); ++sent) {
        if (std::ranges::all_of(dropped, std::identity()) || std::chrono::steady_clock::now() - began > kLongestWait)
            break;
        // Each of the three is watched for a third of 400 ms after its byte, so one round takes
        // about 400 ms and each client sends a byte that often.
        for (std::size_t i = 0; i < slow.size(); ++i)
            if (!dropped[i]) dropped[i] = !slow[i].send(header[sent]) || slow[i].isDroppedWithin(kEachByte / 3);
        // After the sixth byte all three should be in the middle of their requests, which is when
        // another client's login is timed.
        if (sent == 5) {
            const auto asked = std::chrono::steady_clock::now();
            EXPECT_EQ(client_.post("/games/mx4/google/login.php", "gid=ann").status, 200);
            answeredIn = std::chrono::steady_clock::now() - asked;
        }
    }
    EXPECT_LT(answeredIn, std::chrono::seconds(1));
    for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_TRUE(dropped[i]) << "client " << i;
    // None of them was silent for long, so what drops them within 8 seconds has to be a limit on
    // the request as a whole.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(8));
}

TEST_F(GameServerTest, AConnectionBeyondTheLastThreadIsAnsweredWithinASecond) {
    // More clients that send nothing, half a request line, or a request without all of its body, than the server has
    // threads for connections: while others wait for a thread they are dropped quickly, and the login after them is
    // answered within a second.
    std::vector<StalledClient> stalled;
    for (int i = 0; i < 300; ++i) {
        // Enough of those that send all but the body to take every thread.
        stalled.emplace_back(server_.url(),
                             i < 260 ? "POST /games/mx4/google/login.php HTTP/1.1\r\nContent-Length: 100\r\n\r\ngid=a"
                             : i % 2 == 0 ? ""
                                          : "GET /mx4/updata.xml HTT");
        ASSERT_TRUE(stalled.back().isConnected());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The second login shows that the first did not merely get a thread that happened to be free.
    for (int login = 0; login < 2; ++login) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(client_.post("/games/mx4/google/login.php", "gid=ann").status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1)) << login;
    }
    // With no one waiting, a client that is slow with its request keeps its thread for the usual wait.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    StalledClient slow(server_.url(), "GET /mx4/updata.xml HTT");
    ASSERT_TRUE(slow.isConnected());
    // By now the stalled ones have had a second to be cleared away, so nobody presses for a thread
    // and 1.5 seconds of silence are tolerated.
    EXPECT_FALSE(slow.isDroppedWithin(std::chrono::milliseconds(1500)));
}

TEST_F(GameServerTest, ConnectionsBeyondTheQueueAreTurnedAwayAtOnce) {
    // A thread for each of the first 256 and a place in the queue for as many again; the rest are closed at once
    // rather than kept until their turn.
    constexpr int kBeyond = 40;
    std::vector<StalledClient> stalled;
    // Comes to 552 clients: 256 with a thread, 256 in the queue and 40 for whom there is no place.
    for (int i = 0; i < 2 * 256 + kBeyond; ++i) {
        stalled.emplace_back(server_.url(), "");
        ASSERT_TRUE(stalled.back().isConnected());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Looks without waiting: whoever was not closed within the 300 ms above does not count as
    // turned away at once.
    const auto turnedAway =
        std::ranges::count_if(stalled, [](const StalledClient& client) { return client.isDropped(); });
    // About 40 are expected. The bounds of 30 and 80 leave room for places that come free, and for
    // silent clients dropped early, while the others are still connecting.
    EXPECT_THAT(turnedAway, AllOf(Ge(kBeyond - 10), Le(2 * kBeyond)));
}

/// Keeps that many clients that send nothing connected to the server, each new one as another is dropped.
class Crowd {
public:
    // The clients belong to the thread alone, so they need no lock. When the Crowd is destroyed,
    // the jthread asks for the stop and joins, which closes the connections that are left.
    Crowd(std::string url, int size)
        : thread_([url = std::move(url), size](const std::stop_token& stop) {
              std::list<StalledClient> clients;
              while (!stop.stop_requested()) {
                  // Dropped clients are cleared out before the list is filled up again, so the
                  // pressure on the server stays the same for as long as the crowd lives.
                  std::erase_if(clients, [](const StalledClient& client) { return client.isDropped(); });
                  while (clients.size() < static_cast<std::size_t>(size)) clients.emplace_back(url, "");
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          }) {}

private:
    std::jthread thread_;
};

TEST_F(GameServerTest, ASlowDownloadIsNotCutWhileACrowdWaits) {
    // Fetched before the crowd arrives, to know how many bytes the slow reader has to end up with.
    const std::size_t archive = client_.get("/mx4/data.zip").body.size();
    // With 400 silent clients against 256 threads, somebody is waiting for a thread the whole
    // time.
    const Crowd crowd(server_.url(), 400);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // While others that send nothing wait for a thread, the reader takes the archive for a while as a link of 1 Mbit/s
    // does, well within the server's patience, and then the rest at once: all of it comes.
    const StalledClient reader(server_.url(), "GET /mx4/data.zip HTTP/1.1\r\nHost: a\r\n\r\n", 8192);
    // Half a megabyte at 125,000 bytes a second takes 4 seconds. The reader's receive buffer of 8
    // KiB keeps the system from taking much of the archive in on its behalf.
    const std::size_t slowly = reader.take(500'000, 125'000, std::chrono::seconds(10));
    // The header comes on top of the archive, so a complete download is more than the archive's
    // own size; one that was cut would fall short.
    EXPECT_GT(slowly + reader.take(archive, 1e9, std::chrono::seconds(10)), archive) << "with its header";
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(client_.post("/games/mx4/google/login.php", "gid=ann").status, 200) << "meanwhile";
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
}

// A link that stalls for a few seconds, as a lossy one may, keeps its download while nobody needs its thread.
TEST_F(GameServerTest, ADownloadThatStallsForSecondsGoesOnWhenNobodyWaits) {
    const std::size_t archive = client_.get("/mx4/data.zip").body.size();
    const StalledClient reader(server_.url(), "GET /mx4/data.zip HTTP/1.1\r\nHost: a\r\n\r\n", 8192);
    ASSERT_EQ(reader.take(100'000, 1e9, std::chrono::seconds(5)), 100'000u);
    // The reader takes nothing for 4 seconds, and with no crowd about, its thread is not needed
    // for anyone else.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_GT(100'000 + reader.take(archive, 1e9, std::chrono::seconds(10)), archive);
}

/// Runs `work` on a thread of its own in a network of its own, where a connection queues no more than 128 KiB, as on a
/// slow real link, whose queue can't hold the whole data archive. False where this machine can't make one.
bool inASmallNetwork(const std::function<void()>& work) {
    // Written on the other thread and read after the join, so it needs no lock.
    bool isMade = false;
    // unshare() moves just the thread that calls it into the new network. Threads started from
    // there, such as the server's, inherit it, while the rest of the test program stays where it
    // was.
    std::thread([&] {
        // Takes a privilege that an ordinary user may lack. The caller is then told false and
        // skips its test.
        if (::unshare(CLONE_NEWNET) != 0) return;
        const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
        ifreq loopback{};
        std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
        loopback.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
        const bool isUp = ::ioctl(probe, SIOCSIFFLAGS, &loopback) == 0;
        ::close(probe);
        // The last of the three numbers is the most that the send queue of a connection may grow
        // to: 131,072 bytes, or 128 KiB.
        std::ofstream("/proc/sys/net/ipv4/tcp_wmem") << "4096 16384 131072";
        std::string queued;
        // Read back, because a write that was refused would go unnoticed and the test would then
        // pass on a queue large enough to hide the stall.
        std::getline(std::ifstream("/proc/sys/net/ipv4/tcp_wmem"), queued);
        if (!isUp || !queued.ends_with("131072")) return;
        isMade = true;
        work();
    }).join();
    return isMade;
}

// While nobody waits for a thread, a link that takes its reply in fits, far slower than 16 KiB a second on the whole,
// keeps its download as long as it takes some of it within the server's patience.
TEST(SlowLinkTest, ADownloadThatStallsLongOnASlowLinkGoesOnWhenNobodyWaits) {
    const bool isMade = inASmallNetwork([] {
        const TestServer server{[] { return std::int64_t{4'102'876'800}; }};
        const std::size_t archive = server.caller().get("/mx4/data.zip").body.size();
        // The archive has to be far larger than the queue of 128 KiB. Otherwise the server could
        // hand all of it to the system at once and never wait for the reader.
        ASSERT_GT(archive, 1'000'000u);
        const StalledClient reader(server.url(), "GET /mx4/data.zip HTTP/1.1\r\nHost: a\r\n\r\n", 8192);
        ASSERT_EQ(reader.take(50'000, 1e9, std::chrono::seconds(5)), 50'000u);
        // Much longer than the 3 to 4 seconds of the other tests, and the queue is full all that
        // time, so the server sees no progress from this client.
        std::this_thread::sleep_for(std::chrono::seconds(20));
        EXPECT_GT(50'000 + reader.take(archive, 1e9, std::chrono::seconds(20)), archive) << "with its header";
    });
    if (!isMade) GTEST_SKIP() << "no network of its own can be made here";
}

// On a slow link the server learns what the client has taken only now and then, long after a client that sends
// nothing may be dropped to make room; while a crowd of those churns, they go first, and the download goes on.
TEST(SlowLinkTest, ADownloadInFitsOnACrowdedServerGoesOnWhileThoseThatSendNothingGoFirst) {
    const bool isMade = inASmallNetwork([] {
        const TestServer server{[] { return std::int64_t{4'102'876'800}; }};
        const std::size_t archive = server.caller().get("/mx4/data.zip").body.size();
        // The crowd starts inside the small network, on a thread that inherits it, and so reaches
        // the same server.
        const Crowd crowd(server.url(), 400);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const StalledClient reader(server.url(), "GET /mx4/data.zip HTTP/1.1\r\nHost: a\r\n\r\n", 8192);
        std::size_t taken = reader.take(20'000, 1e9, std::chrono::seconds(2));
        // Four pauses of 1.5 seconds with at most 8 KiB after each. Such a reader is slow, yet it
        // does take something, unlike the crowd, which must be dropped before it.
        for (int fit = 0; fit < 4; ++fit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            // Adds what was really taken, since a fit may end with less than it asked for.
            taken += reader.take(8192, 1e9, std::chrono::seconds(1));
        }
        EXPECT_GT(taken + reader.take(archive, 1e9, std::chrono::seconds(10)), archive) << "with its header";
    });
    if (!isMade) GTEST_SKIP() << "no network of its own can be made here";
}

// A body that is late is no fault of the request's: the answer tells the client to send it again.
TEST_F(GameServerTest, ABodyThatComesTooLateIsAnsweredAsATimeOut) {
    const StalledClient late(server_.url(),
                             "POST /arena/submit_result HTTP/1.1\r\nContent-Length: 100\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n\r\ndata=");
    // Longer than the server waits for the next bytes of a body. It answers before it closes, so
    // the reply can still be read afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    EXPECT_THAT(late.answer(), StartsWith("HTTP/1.1 408 "));
}

// A body too long for the server is refused as such, whether its length is declared or it comes in chunks, and however
// it is sent: an answer that said "try later" would have the game send it again for ever.
TEST_F(GameServerTest, ABodyTooLongIsRefusedAsTooLongAtOnce) {
    for (const char* path : {"/worldboss/sync", "/arena/submit_result", "/arena/submit_defense"}) {
        // The first is one byte more than the 48 KiB that are taken, the second a whole MiB.
        for (const std::size_t length : {std::size_t{49'153}, std::size_t{1} << 20}) {
            for (const bool isChunked : {false, true}) {
                SCOPED_TRACE(testing::Message() << path << " " << length << (isChunked ? " chunked" : ""));
                // "data=" has 5 letters, so the body comes to exactly `length` bytes.
                const std::string body = "data=" + std::string(length - 5, 'a');
                std::ostringstream sizeInHex;
                sizeInHex << std::hex << body.size();
                // A chunked body goes as one chunk with its size in hexadecimal, c001 for 49,153,
                // and an empty chunk ends it. There the server can't know the length beforehand
                // from a header.
                const std::string head = std::string("POST ") + path +
                                         " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
                                         (isChunked ? "Transfer-Encoding: chunked\r\n\r\n" + sizeInHex.str() + "\r\n"
                                                    : "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n");
                const auto start = std::chrono::steady_clock::now();
                const StalledClient client(server_.url(), head);
                // The result is left unchecked: the server may refuse and stop reading while the
                // body is still on its way, and what counts is the answer that it gives.
                client.send(body + (isChunked ? "\r\n0\r\n\r\n" : ""));
                EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 413 "));
                EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
            }
        }
    }
    // The longest body that is taken is read whole, and judged by what it says.
    const std::string longest = "data=" + std::string(48 * 1024 - 5, '[');
    EXPECT_EQ(client_.post("/arena/submit_defense", longest).status, 400);
}

// A request whose Content-Length values are not all one number has a length that can't be known: whatever the
// request, it is refused and its connection closed before any of its body is read. Values that agree are one length.
TEST_F(GameServerTest, RefusesARequestWhoseLengthsDisagree) {
    // The body sent is "gid=a", so 5 is the true length in every case. Both orders are tried
    // because taking just the first value, or just the last, would go wrong in one of them.
    const struct {
        const char* what;
        const char* lengths;
        bool isRefused;
    } cases[] = {
        {"two lines, the true one first", "Content-Length: 5\r\nContent-Length: 100000\r\n", true},
        {"two lines, the true one last", "Content-Length: 100000\r\nContent-Length: 5\r\n", true},
        {"one line of two", "Content-Length: 5, 100000\r\n", true},
        {"one line of two, the true one last", "Content-Length: 100000,5\r\n", true},
        {"agreeing in a line, not with the next", "Content-Length: 5, 5\r\ncontent-length: 6\r\n", true},
        {"one that is no number", "Content-Length: 5, 5x\r\n", true},
        {"one that is empty", "Content-Length: 5,\r\n", true},
        {"one with a sign", "Content-Length: +5\r\n", true},
        {"a space before the colon of the next", "Content-Length: 5\r\nContent-Length : 100000\r\n", true},
        {"a tab before the colon of the only one", "Content-Length\t: 5\r\n", true},
        {"one that a folded line goes on", "Content-Length: 5\r\n 100000\r\n", true},
        {"a folded line of another header", "Accept: text/plain\r\n\t*/*\r\nContent-Length: 5\r\n", false},
        {"two lines that agree", "Content-Length: 5\r\ncontent-length: 5\r\n", false},
        {"one line that agrees", "Content-Length: 5,5 ,\t05\r\n", false},
        {"one", "Content-Length: 5\r\n", false},
    };
    // A GET is tried as well, although it needs no body: the rule is about the header and holds
    // for each kind of request.
    for (const char* request : {"POST /games/mx4/google/login.php", "GET /mx4/updata.xml"}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << request << ": " << each.what);
            const StalledClient client(server_.url(), std::string(request) +
                                                          " HTTP/1.1\r\nHost: a\r\n"
                                                          "Content-Type: application/x-www-form-urlencoded\r\n" +
                                                          each.lengths + "\r\ngid=a");
            // Reads the whole reply before isDropped() is asked, as that throws away what is still
            // unread.
            const std::string answer = client.answer();
            EXPECT_THAT(answer, StartsWith(each.isRefused ? "HTTP/1.1 400 " : "HTTP/1.1 200 "));
            if (each.isRefused) {
                // The refusal announces the close: where the body ends is unknown, so nothing
                // after it can be read as a next request.
                EXPECT_THAT(answer, HasSubstr("Connection: close\r\n"));
            }
            EXPECT_TRUE(client.isDropped());
        }
    }
}

// Joins `times` copies of the text; none gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) whole += text;
    return whole;
}

TEST_F(GameServerTest, RefusesAHeaderBlockOfTooManyOrTooLongLines) {
    const std::string start = "GET /mx4/updata.xml HTTP/1.1\r\nHost: a\r\n";
    const std::string refused = "HTTP/1.1 431 ";
    const struct {
        const char* what;
        std::string lines;
        bool isRefused;
    } cases[] = {
        {"a few", "Accept: */*\r\n", false},
        {"one too many", repeated("X-Line: a\r\n", 99), true},
        {"too long together", repeated("X-Line: " + std::string(4000, 'a') + "\r\n", 9), true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const StalledClient client(server_.url(), start + each.lines + "\r\n");
        EXPECT_EQ(client.answer().starts_with(refused), each.isRefused);
    }
    // A block that does not end is refused as soon as it is too long, not when it ends.
    const StalledClient endless(server_.url(), start + repeated("X-Line: a\r\n", 120));
    EXPECT_THAT(endless.answer(), StartsWith(refused));
}

// Follows one war from its first blow through the rest after it to the next. The clock is moved by
// exactly the length of each stage, so the boundaries themselves are tested.
TEST_F(GameServerTest, AWarThatRunsOutIsRankedAndTheNextAnnounced) {
    client_.strike("ann", {500, 0, 0, 0, 0});
    const int first = match().getInt("war_id");
    now_ += WorldBoss::kWarSeconds;
    // The war is over and this report names none, so it is refused openly with 410. A report of no
    // damage is still answered, as there is nothing in it to lose.
    EXPECT_EQ(client_.strike("ann", {999'999, 0, 0, 0, 0}).status, 410) << "not taken, as it is not counted";
    EXPECT_EQ(client_.strike("ann", {0, 0, 0, 0, 0}).json().getInt("status"), 0);
    const json::Value ranking = warRanks("ann");
    EXPECT_EQ(ranking.getInt("status"), 0);
    EXPECT_EQ(ranking.getInt("mydamage"), 500);
    // Ann's 500 do not make her first, as the server's rivals are in the ranking as well.
    EXPECT_GT(ranking.getInt("myrank"), 1);
    // The rest is counted from the moment at which the war ran out, which is where the clock
    // stands.
    EXPECT_EQ(match().getInt64("starttime"), now_ + WorldBoss::kRestSeconds);

    now_ += WorldBoss::kRestSeconds;
    EXPECT_EQ(match().getInt("status"), 1);
    EXPECT_EQ(match().getInt("war_id"), first + 1);
}

// A game that could not report in time names the war in which the damage was dealt, and it counts there, until the
// player has been told the war's final ranking.
TEST_F(GameServerTest, DamageSentLateCountsForItsWarUntilItsFinalRankingIsTold) {
    client_.strike("ann", {500, 0, 0, 0, 0});
    const int war = match().getInt("war_id");
    // Like a strike, but with the id of the first war, whichever one is open when it arrives.
    const auto sendLate = [this, war](const std::string& did, long damage) {
        json::Array parts;
        for (const long part : {damage, 0L, 0L, 0L, 0L}) parts.add(part);
        json::Object data;
        data.add("did", did).add("name", did).add("region", "UK").add("damage", parts).add("war_id", war);
        return client_.post("/worldboss/sync", data);
    };
    now_ += WorldBoss::kWarSeconds + 5;
    // Sent after the end without the war's id, so bob's 100 are not counted. Just the 300 that
    // name the war appear in his total.
    client_.strike("bob", {100, 0, 0, 0, 0});
    EXPECT_EQ(sendLate("bob", 300).json().getInt("status"), 0);
    EXPECT_EQ(sendLate("ann", 200).status, 200);
    // This question tells bob the final ranking, which is why his next report is refused. Ann has
    // not asked yet, and her late 200 join her 500 to make 700.
    EXPECT_EQ(warRanks("bob").getInt("mydamage"), 300) << "only the one that names its war";
    EXPECT_EQ(sendLate("bob", 300).status, 410) << "refused, not taken";
    EXPECT_EQ(warRanks("bob").getInt("mydamage"), 300) << "not once the final ranking was told";
    EXPECT_EQ(warRanks("ann").getInt("mydamage"), 700);
    // Keeps the ended war in use with a player who has not been told its ranking, while the next
    // one begins.
    sendLate("cy", 50);
    now_ += WorldBoss::kRestSeconds;
    ASSERT_EQ(match().getInt("war_id"), war + 1);
    // Names the first war while the second is open. Dee's damage in the open war has to remain 0.
    sendLate("dee", 40);
    const auto ranks = client_.get("/worldboss/ranks?count=200&did=dee").json();
    EXPECT_EQ(ranks.getInt("mydamage"), 0) << "nothing of it goes to the next war";
}

/// Deals `damage` to the body, or to every part.
Caller::Answer reportDamage(const Caller& client, const std::string& did, long damage,
                            const std::optional<std::int64_t>& war, const std::string& id = "",
                            bool toEveryPart = false) {
    json::Array parts;
    // The five numbers count the parts: either the first gets the damage and the others 0, or each
    // of them gets it.
    for (const long part : {damage, 0L, 0L, 0L, 0L}) parts.add(toEveryPart ? damage : part);
    json::Object data;
    data.add("did", did).add("name", did).add("region", "UK").add("damage", parts);
    // Left out altogether when not given, as in reports from games that know neither field. The
    // server treats those differently, so an empty value would not do.
    if (war) data.add("war_id", *war);
    if (!id.empty()) data.add("report_id", id);
    return client.post("/worldboss/sync", data);
}

// A report or a result whose answer was lost is sent again as it was, and counts once; without an id, as every game
// sent before, each one counts.
TEST_F(GameServerTest, AReportOrAResultSentAgainUnderItsIdCountsOnce) {
    const std::int64_t war = match().getInt64("war_id");
    // Ann's three reports under a1 count once for 400, and a2 adds 100, so she has 500. Bob may
    // use a1 as well, and cy's two reports without an id both count, giving 60.
    for (int time = 0; time < 3; ++time) EXPECT_EQ(reportDamage(client_, "ann", 400, war, "a1").status, 200);
    EXPECT_EQ(reportDamage(client_, "ann", 100, war, "a2").status, 200);
    EXPECT_EQ(reportDamage(client_, "bob", 50, war, "a1").status, 200) << "an id is the player's own";
    reportDamage(client_, "cy", 30, war);
    reportDamage(client_, "cy", 30, war);
    EXPECT_EQ(warRanks("ann").getInt("mydamage"), 500);
    EXPECT_EQ(warRanks("bob").getInt("mydamage"), 50);
    EXPECT_EQ(warRanks("cy").getInt("mydamage"), 60);

    upload("ann");
    upload("bob");
    const std::string salt = get("/arena/defense?target=bob&did=ann").getString("salt");
    json::Object result;
    result.add("mdid", "ann").add("edid", "bob").add("md5", fightDigest("ann", salt, kSharedSalt, "bob"));
    result.add("result", 1).add("result_id", "r1");
    const auto first = client_.post("/arena/submit_result", result);
    const auto again = client_.post("/arena/submit_result", result);
    EXPECT_EQ(first.json().getInt("score"), 120);
    // The repeated result gets the answer of the first, with the same 120 points. Without its
    // result_id it would be refused for a salt that is used up.
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.json().getInt("status"), 0);
    EXPECT_EQ(again.json().getInt("score"), 120);
    const auto fights = get("/arena/history?did=ann&count=20").items();
    EXPECT_EQ(std::ranges::count_if(fights, [](const json::Value& fight) { return fight.getString("adid") == "ann"; }),
              1);
    json::Object forged;
    // Carries ann's digest and ann's result id under eve's name. A known id must not shortcut the
    // proof for another player.
    forged.add("mdid", "eve").add("edid", "bob").add("md5", fightDigest("ann", salt, kSharedSalt, "bob"));
    EXPECT_EQ(client_.post("/arena/submit_result", forged.add("result", 1).add("result_id", "r1")).status, 403)
        << "another player's result is not taken under the same id";
}

// A war that nobody joined is followed by the next id, and damage that names the old one never goes into the
// new one; it counts, late, for the war in which it was dealt.
TEST_F(GameServerTest, AWarsIdNamesThatWarAlone) {
    const std::int64_t unjoined = match().getInt64("war_id");
    // Nobody struck a blow, so there is no ranking to tell and no rest: the next war opens right
    // at the end of this one.
    now_ += WorldBoss::kWarSeconds;
    const std::int64_t next = match().getInt64("war_id");
    EXPECT_EQ(match().getInt("status"), 1) << "it begins at once";
    EXPECT_EQ(next, unjoined + 1);
    // The old war is accepted by its id although it is over, and ann's total in the open war stays
    // at 0.
    EXPECT_EQ(reportDamage(client_, "ann", 700, unjoined, "k1").json().getInt("status"), 0);
    EXPECT_EQ(warRanks("ann").getInt("mydamage"), 0) << "nothing in the war that is open";
    // An id that no war had is refused with 410 and is not counted for the open war instead.
    EXPECT_EQ(reportDamage(client_, "ann", 700, std::int64_t{123}, "k2").status, 410) << "a war that never was";
    EXPECT_EQ(reportDamage(client_, "ann", 10, next, "k3").status, 200);
    EXPECT_EQ(warRanks("ann").getInt("mydamage"), 10);
    // After the end ann is shown the 10 of the war just over, and not the 700 that she dealt in
    // the one before.
    now_ += WorldBoss::kWarSeconds;
    EXPECT_EQ(warRanks("ann").getInt("mydamage"), 10) << "its own war's final ranking";
}

// Damage that comes late counts as it would have counted in time: neither a clock set back before its war's start nor
// the health that rivals took meanwhile keeps it out.
TEST_F(GameServerTest, LateDamageCountsAsItWouldHaveInTime) {
    const std::int64_t war = match().getInt64("war_id");
    client_.strike("ann", {1, 0, 0, 0, 0});
    // An hour earlier the war had not begun by the clock. The report names the war, which exists,
    // so it still counts, and with the first blow ann has 501.
    now_ -= 3600;
    EXPECT_EQ(reportDamage(client_, "ann", 500, war, "c1").status, 200);
    // Back to the time it was, at which the war is over.
    now_ += 3600;
    EXPECT_EQ(warRanks("ann").getInt("mydamage"), 501);

    now_ += 30;
    // Bob's 70,000 may be more than the rivals left over. Their share is lowered to make room, so
    // the boss is not dead from it.
    const json::Value late = reportDamage(client_, "bob", 70'000, war, "c2").json();
    EXPECT_EQ(late.getInt("status"), 0);
    EXPECT_EQ(warRanks("bob").getInt("mydamage"), 70'000) << "the rivals give back what it needs";
    EXPECT_FALSE(late.getBool("dead"));
    // Two million on each part is more than any of them has, so this kills the boss and makes cy
    // the one who did it.
    const json::Value killing = reportDamage(client_, "cy", 2'000'000, war, "c3", true).json();
    EXPECT_TRUE(killing.getBool("dead"));
    EXPECT_EQ(warRanks("cy")["terminator"].getString("did"), "cy");
    EXPECT_EQ(reportDamage(client_, "dee", 5, war, "c4").status, 200);
    EXPECT_EQ(warRanks("cy")["terminator"].getString("did"), "cy") << "the kill stays whoever's it was";
    const auto rows = warRanks("ann")["rank"].items();
    long total = 0;
    // The health of all parts together is 600,000 and four times 100,000. Whatever is reported,
    // the rows of the ranking may not add up to more.
    for (const json::Value& row : rows) total += row.getInt("damage");
    EXPECT_EQ(total, 1'000'000) << "no more than the boss had";
}

TEST_F(GameServerTest, HoldsAFinalRankForWhoeverHasNotSeenIt) {
    client_.strike("ann", {500, 0, 0, 0, 0});
    // Enough for every part at once, so the boss dies in the middle of the war and bob is named
    // for it.
    client_.strike("bob", {900'000'000, 200'000, 200'000, 200'000, 200'000});
    // Tells bob his result while ann has not asked, and the rest of the test depends on that
    // difference.
    EXPECT_EQ(warRanks("bob")["terminator"].getString("did"), "bob");
    EXPECT_TRUE(match().getBool("dead"));

    now_ += 24 * 3600;
    // A day later ann is still shown second place, as she had not seen it. Bob was told before, so
    // he gets 0.
    EXPECT_EQ(warRanks("ann").getInt("myrank"), 2);
    EXPECT_EQ(warRanks("bob").getInt("myrank"), 0);
    now_ += 24 * 3600;
    // Both have been told by now, and the next war is open.
    EXPECT_EQ(match().getInt("status"), 1);
}

TEST(ServerProgram, KeepsWhatItAcknowledgedThroughAKill) {
    constexpr int kPlayers = 8;
    const auto folder = ServerProgram::makeFolder("killed");
    // `sent` goes up before a blow and `acknowledged` after its reply, so the number that the
    // server kept has to lie between them wherever the kill falls.
    std::array<std::atomic<int>, kPlayers> sent{}, acknowledged{};
    {
        ServerProgram server(folder);
        const Caller client(server.url());
        ASSERT_EQ(client.post("/expedition/submit", "stage=2&score=77&name=Ann&did=ann").status, 200);
        std::atomic<bool> isKilled = false;
        std::vector<std::jthread> players;
        for (int player = 0; player < kPlayers; ++player) {
            players.emplace_back([&, player] {
                while (!isKilled) {
                    ++sent[player];
                    if (client.strike("p" + std::to_string(player), {1, 0, 0, 0, 0}).status == 200)
                        ++acknowledged[player];
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        server.kill();
        // Set after the kill, so that blows are still under way when it strikes. The loops then
        // end, and the threads are joined before the server object goes.
        isKilled = true;
    }
    // Opens the folder that the killed one left behind, with nothing having been shut down in
    // order.
    const ServerProgram server(folder);
    const Caller client(server.url());
    EXPECT_THAT(client.get("/expedition/mine?did=ann").body, HasSubstr("\"score\":77"));
    for (int player = 0; player < kPlayers; ++player) {
        const std::string did = "p" + std::to_string(player);
        // A blow whose reply the kill cut off may or may not have been kept.
        EXPECT_THAT(client.get("/worldboss/ranks?count=0&did=" + did).json().getInt("mydamage"),
                    AllOf(Ge(acknowledged[player].load()), Le(sent[player].load())))
            << did;
        // Without a single acknowledged blow the bounds above would prove nothing.
        EXPECT_GT(acknowledged[player], 0);
    }
    std::filesystem::remove_all(folder);
}

/// The figures of memory that the server program stays under, in MiB. The address checker keeps what is freed for a
/// while, and gives each thread more, so that only the whole bound holds under it.
constexpr double kMostMemory = 256;
#ifdef __SANITIZE_ADDRESS__
constexpr double kMostGrowth = kMostMemory;
#else
constexpr double kMostGrowth = 64;
#endif

/// Whether a login is answered within a second.
bool logsInQuickly(const Caller& client) {
    const auto asked = std::chrono::steady_clock::now();
    // The request is made before the clock is read again, because && evaluates its left side
    // first.
    return client.post("/games/mx4/google/login.php", "gid=ann").status == 200 &&
           std::chrono::steady_clock::now() - asked < std::chrono::seconds(1);
}

TEST(ServerProgram, StaysSmallUnderAFloodOfHeaderLines) {
    constexpr int kClients = 60;
    constexpr int kLines = 600;
    // One line has 4108 bytes, so 600 lines from each of 60 clients come to about 141 MiB. A
    // server that kept them all would go past the growth allowed here.
    const std::string line = "X-Filler: " + std::string(4096, 'f') + "\r\n";
    const auto folder = ServerProgram::makeFolder("header-flood");
    {
        const ServerProgram server(folder);
        const Caller client(server.url());
        // Serves the archive once beforehand, so that the memory needed for it is part of `before`
        // and not taken for growth.
        ASSERT_EQ(client.get("/mx4/data.zip").status, 200);
        const double before = server.peakMiB();
        std::vector<StalledClient> flood;
        for (int i = 0; i < kClients; ++i) flood.emplace_back(server.url(), "GET /mx4/updata.xml HTTP/1.1\r\n");
        {
            std::vector<std::jthread> senders;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            for (const StalledClient& each : flood) {
                senders.emplace_back([&] {
                    // Each sender stops after its 600 lines, at the common end, or as soon as the
                    // server no longer takes any.
                    for (int sent = 0; sent < kLines && std::chrono::steady_clock::now() < end && each.send(line);)
                        ++sent;
                });
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            EXPECT_TRUE(logsInQuickly(client)) << "meanwhile";
        }
        // Each has sent what it could, and holds on to its connection.
        EXPECT_LT(server.peakMiB(), std::min(kMostMemory, before + kMostGrowth)) << "from " << before;
    }
    std::filesystem::remove_all(folder);
}

// Each of the 60 readers asks for an archive of more than a million bytes and takes almost none of
// it. The growth bound fails a server that holds much more than one copy for each of them.
TEST(ServerProgram, StaysSmallWhileManyAreSlowToTakeTheArchive) {
    constexpr int kClients = 60;
    const auto folder = ServerProgram::makeFolder("slow-readers");
    {
        const ServerProgram server(folder);
        const Caller client(server.url());
        ASSERT_THAT(client.get("/mx4/data.zip").body, SizeIs(Gt(1'000'000u)));
        const double before = server.peakMiB();
        std::vector<StalledClient> readers;
        for (int i = 0; i < kClients; ++i)
            readers.emplace_back(server.url(), "GET /mx4/data.zip HTTP/1.1\r\nHost: a\r\n\r\n", 4096);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // The login has to be quick while the replies of all 60 are still stuck.
        EXPECT_TRUE(logsInQuickly(client)) << "meanwhile";
        EXPECT_LT(server.peakMiB(), std::min(kMostMemory, before + kMostGrowth)) << "from " << before;
    }
    std::filesystem::remove_all(folder);
}

// Reads the file as it is on disk, without changing line ends. One that can't be opened gives an
// empty string.
std::string readBytes(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Spoils a good database in three ways. Each time the server has to start on a new one, keep the
// spoilt bytes under another name and log it once.
TEST(ServerDatabase, ADamagedOneIsSetAsideAndTheServerStartsOnANewOne) {
    const auto folder = ServerProgram::makeFolder("damaged");
    const auto database = folder / "server.db";
    // The log is the caller's and is held by reference, so it has to outlive the server that is
    // returned.
    const auto start = [&](std::vector<std::string>& log) {
        return std::make_unique<server::GameServer>(
            server::Options{.assetsFolder = BUILT_ASSETS,
                            .dataFolder = folder,
                            .clock = [] { return std::int64_t{4'102'876'800}; },
                            .log = [&log](const std::string& line) { log.push_back(line); }});
    };
    std::string sound;
    {
        std::vector<std::string> log;
        const auto server = start(log);
        ASSERT_EQ(Caller(server->getUrl()).post("/expedition/submit", "stage=2&score=77&name=Ann&did=ann").status, 200);
        // A first start on an empty folder is not a case of damage and must log nothing.
        EXPECT_THAT(log, IsEmpty());
    }
    // Read after the server is gone, when what it kept is in the file itself.
    sound = readBytes(database);
    ASSERT_GT(sound.size(), 8192u);

    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {
        {"not a database at all", std::string(5000, 'x')},
        {"its pages overwritten", sound.substr(0, 100) + std::string(sound.size() - 100, '\x5a')},
        {"cut short", sound.substr(0, 1024 + 512)},
    };
    for (int round = 0; const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A journal left over from the round before would belong to another database, and SQLite
        // might apply it to the damaged one.
        std::filesystem::remove(database.string() + "-wal");
        std::filesystem::remove(database.string() + "-shm");
        std::ofstream(database, std::ios::binary | std::ios::trunc) << damage.bytes;
        std::vector<std::string> log;
        const auto server = start(log);
        const Caller client(server->getUrl());
        EXPECT_EQ(client.post("/expedition/submit", "stage=2&score=5&name=Bo&did=bo").status, 200);
        EXPECT_THAT(client.get("/expedition/mine?did=bo").body, HasSubstr("\"score\":5"));
        // The first round expects ".damaged". After that `round` has been raised before it is
        // printed, so the next are ".damaged2" and ".damaged3".
        const std::string aside = database.string() + ".damaged" + (round++ ? std::to_string(round) : "");
        EXPECT_EQ(readBytes(aside), damage.bytes) << "an earlier one set aside is kept too";
        EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(aside))));
    }
    std::filesystem::remove_all(folder);
}

// Here the file itself is sound, but its tables are not the server's: one lacks columns, and in
// the other a view has the name of a table. It is set aside like a damaged one.
TEST(ServerDatabase, OneOfAnotherShapeIsSetAsideAndANewOneMade) {
    const auto folder = ServerProgram::makeFolder("other-shape");
    const auto database = folder / "server.db";
    const struct {
        const char* what;
        const char* schema;
        const char* named;
    } shapes[] = {
        {"a table without a column", "CREATE TABLE players (did TEXT PRIMARY KEY, name TEXT, score INT)", "players"},
        {"a view in place of a table", "CREATE TABLE other (did TEXT); CREATE VIEW fights AS SELECT did FROM other",
         "fights"},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        // Starts each shape on an empty folder, so the file set aside has the same plain name in
        // both rounds.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The temporary object is gone at the end of the statement, so the file is closed before
        // its bytes are read.
        server::Database(database).execute(shape.schema);
        const std::string before = readBytes(database);
        std::vector<std::string> log;
        {
            const server::GameServer server(
                server::Options{.assetsFolder = BUILT_ASSETS,
                                .dataFolder = folder,
                                .clock = [] { return std::int64_t{4'102'876'800}; },
                                .log = [&log](const std::string& line) { log.push_back(line); }});
            const Caller client(server.getUrl());
            EXPECT_EQ(client.get("/arena/user?did=ann").status, 200);
            // Storing a defence shows that the new database has the tables which the other one
            // lacked.
            EXPECT_EQ(uploadDefense(client, "ann").status, 200);
        }
        EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(shape.named), HasSubstr(".damaged"))));
        EXPECT_EQ(readBytes(database.string() + ".damaged"), before);
    }
    std::filesystem::remove_all(folder);
}

/// The real server on the built assets, with its database and its cache where a test says.
std::unique_ptr<server::GameServer> startServer(const std::filesystem::path& data, const std::filesystem::path& cache,
                                                std::vector<std::string>* log = nullptr) {
    return std::make_unique<server::GameServer>(server::Options{
        .assetsFolder = BUILT_ASSETS, .dataFolder = data, .cacheFolder = cache, .log = [log](const std::string& line) {
            // Without a log the lines are dropped. One that is given is held by pointer and has to
            // outlive the server.
            if (log) log->push_back(line);
        }});
}

// Sorted, since a directory is listed in no particular order. The folder has to exist, or the
// iterator throws.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// The inode number tells whether a file is still the same one: an archive packed anew would have
// equal bytes but be another file. Gives 0 when there is no such file.
ino_t fileNumber(const std::filesystem::path& path) {
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

TEST(ServedArchive, IsPackedOnceForEachDataVersionAndKeptBetweenRuns) {
    const auto folder = ServerProgram::makeFolder("archive");
    const auto cache = folder / "cache";
    std::filesystem::create_directories(folder / "data");
    // A leftover in the data folder, where the archive is not kept. It must be neither served nor
    // left there.
    std::ofstream(folder / "data/served_data.zip") << "half of an archive";

    std::string served;
    {
        const auto server = startServer(folder / "data", cache);
        const Caller client(server->getUrl());
        const auto description = xml::parse(client.get("/mx4/updata.xml").body);
        served = client.get("/mx4/data.zip").body;
        EXPECT_EQ(description.child("data_md5").text(), MD5String(served));
        // The data version is part of the file's name, so that a new version does not find the old
        // archive.
        EXPECT_THAT(filesIn(cache), ElementsAre("served_data-" + description.child("data_version").text() + ".zip"));
        EXPECT_FALSE(std::filesystem::exists(folder / "data/served_data.zip"));
    }
    ASSERT_THAT(served, SizeIs(Gt(100'000u)));
    const auto kept = cache / filesIn(cache).front();
    EXPECT_EQ(readBytes(kept), served);
    const ino_t packed = fileNumber(kept);
    {
        const auto server = startServer(folder / "data", cache);
        EXPECT_EQ(Caller(server->getUrl()).get("/mx4/data.zip").body, served);
        EXPECT_EQ(fileNumber(kept), packed) << "a second run does not pack it again";
    }

    std::ofstream(cache / "served_data-0.1.zip") << "an older version's";
    // Cuts the kept archive in half under its proper name and adds one of another version. The
    // next run has to replace the first and delete the second.
    std::filesystem::resize_file(kept, served.size() / 2);
    {
        const auto server = startServer(folder / "data", cache);
        EXPECT_EQ(Caller(server->getUrl()).get("/mx4/data.zip").body, served) << "a damaged one is packed anew";
        EXPECT_THAT(filesIn(cache), ElementsAre(kept.filename())) << "and the older version's goes";
    }
    std::filesystem::remove_all(folder);
}

TEST(ServedArchive, OneDamagedWithinAnEntryIsPackedAgain) {
    const auto folder = ServerProgram::makeFolder("archive-damaged");
    const auto cache = folder / "cache";
    std::string served;
    {
        const auto server = startServer(folder / "data", cache);
        served = Caller(server->getUrl()).get("/mx4/data.zip").body;
    }
    ASSERT_THAT(filesIn(cache), SizeIs(1));
    const auto kept = cache / filesIn(cache).front();
    const auto packedAt = std::filesystem::last_write_time(kept);

    // Inside one table, with the archive's size, its count of entries and its time as they were.
    const std::string table = readBytes(std::filesystem::path(BUILT_ASSETS) / "data/global_config.xml");
    std::string damaged = served;
    // Finds the table in the archive by its plain bytes, which works because it is stored there
    // without compression. The assertion guards that.
    const std::size_t at = damaged.find(table);
    ASSERT_NE(at, std::string::npos);
    // Changes 64 bytes in the middle of the table. XOR with a value other than 0 changes every one
    // of them, whatever it was.
    for (std::size_t i = 0; i < 64; ++i) damaged[at + table.size() / 2 + i] ^= 0x5a;
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << damaged;
    // Writing gave the file a new time. With the old one put back and the size unchanged, just a
    // look at the contents can find the damage.
    std::filesystem::last_write_time(kept, packedAt);

    std::vector<std::string> log;
    {
        const auto server = startServer(folder / "data", cache, &log);
        const Caller client(server->getUrl());
        EXPECT_EQ(client.get("/mx4/data.zip").body, served);
        // The description has to carry the checksum of the repaired archive, not that of the
        // damaged file found at the start.
        EXPECT_EQ(xml::parse(client.get("/mx4/updata.xml").body).child("data_md5").text(), MD5String(served));
    }
    EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(kept.string()))));
    EXPECT_EQ(readBytes(kept), served);
    std::filesystem::remove_all(folder);
}

// A draft's name holds the process id of the server that was writing it. Drafts of processes that
// are gone are removed, while one of a living process is left alone.
TEST(ServedArchive, DraftsOfServersThatAreGoneAreRemoved) {
    const auto folder = ServerProgram::makeFolder("archive-drafts");
    const auto cache = folder / "cache";
    std::string archive;
    {
        const auto server = startServer(folder / "data", cache);
        Caller(server->getUrl()).get("/mx4/data.zip");
        archive = filesIn(cache).front();
    }
    // A process that has ended, and one that can't be.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    // Until it is waited for, an ended child still has its process id and would look alive to the
    // server.
    waitpid(ended, nullptr, 0);
    // The two large numbers are above the highest process id that Linux gives out, so no process
    // can have them. The last draft belongs to another version of the archive.
    const std::string gone[] = {archive + "." + std::to_string(ended) + "-1.part", archive + ".999999999-3.part",
                                "served_data-0.9.zip.999999998-1.part"};
    // A server that still runs may yet finish its draft.
    const std::string running = archive + "." + std::to_string(getppid()) + "-2.part";
    for (const std::string& draft : gone) std::ofstream(cache / draft) << "part of an archive";
    std::ofstream(cache / running) << "part of an archive";
    {
        const auto server = startServer(folder / "data", cache);
        EXPECT_THAT(filesIn(cache), UnorderedElementsAre(archive, running)) << "as it starts";
        // Put back after the start has cleared it away, so that the second check proves a clean-up
        // of its own when the archive is first served.
        std::ofstream(cache / gone[0]) << "part of an archive";
        EXPECT_EQ(Caller(server->getUrl()).get("/mx4/data.zip").status, 200);
        EXPECT_THAT(filesIn(cache), UnorderedElementsAre(archive, running)) << "as it first serves the archive";
    }
    std::filesystem::remove_all(folder);
}

TEST(ServedArchive, OnAFullDiskFailsAndLeavesNothingBehind) {
    const auto folder = ServerProgram::makeFolder("archive-full");
    {
        // 256 KiB are too little for an archive of more than a million bytes, so packing runs out
        // of room partway.
        const SmallDisk cache(folder / "cache", 256 * 1024);
        if (!cache.isMounted()) GTEST_SKIP() << cache.getProblem();
        const auto server = startServer(folder / "data", folder / "cache");
        const Caller client(server->getUrl());
        EXPECT_EQ(client.get("/mx4/data.zip").status, 500);
        // The description needs the checksum of the archive, so it can't be given either.
        EXPECT_EQ(client.get("/mx4/updata.xml").status, 500);
        // The unfinished draft has to be removed too, or it would go on filling the disk.
        EXPECT_THAT(filesIn(folder / "cache"), IsEmpty());
        EXPECT_EQ(client.post("/games/mx4/google/login.php", "gid=ann").status, 200) << "the rest goes on";
    }
    std::filesystem::remove_all(folder);
}

TEST(ServerDatabase, MapsNoFileThatAFullDiskCouldLeaveWithoutRoom) {
    const auto folder = ServerProgram::makeFolder("no-shared-index");
    {
        const auto server = startServer(folder / "data", folder / "cache");
        ASSERT_EQ(Caller(server->getUrl()).post("/expedition/submit", "stage=2&score=7&name=Ann&did=ann").status, 200);
        // Checked while the server still runs, as SQLite deletes its -shm file when the last
        // connection closes. That file is the index of the write-ahead log and is mapped into
        // memory, where a write that finds no room on the disk ends the program instead of
        // returning an error.
        EXPECT_THAT(filesIn(folder / "data"), Not(Contains(EndsWith("-shm"))));
    }
    const auto server = startServer(folder / "data", folder / "cache");
    EXPECT_THAT(Caller(server->getUrl()).get("/expedition/mine?did=ann").body, HasSubstr("\"score\":7"))
        << "kept across a restart";
    std::filesystem::remove_all(folder);
}

TEST(ServerDatabase, OneThatIsOnlyLockedOrOnAFullDiskIsNotSetAside) {
    const auto folder = ServerProgram::makeFolder("not-damaged");
    const auto data = folder / "data";
    {
        // The database has a disk of 1 MiB to itself. The cache is put outside it, so that packing
        // the archive does not fill it.
        SmallDisk disk(data, 1024 * 1024);
        if (!disk.isMounted()) GTEST_SKIP() << disk.getProblem();
        std::vector<std::string> log;
        const auto start = [&] {
            return std::make_unique<server::GameServer>(
                server::Options{.assetsFolder = BUILT_ASSETS,
                                .dataFolder = data,
                                .cacheFolder = folder / "cache",
                                .log = [&log](const std::string& line) { log.push_back(line); }});
        };
        {
            const auto server = start();
            ASSERT_EQ(Caller(server->getUrl()).post("/expedition/submit", "stage=2&score=77&name=Ann&did=ann").status,
                      200);
        }
        // Taken after the server has closed the file. Each check below compares with it to prove
        // that this same database is still in place.
        const std::string sound = MD5String(readBytes(data / "server.db"));
        const auto expectKept = [&] {
            EXPECT_EQ(MD5String(readBytes(data / "server.db")), sound) << "the same file";
            EXPECT_THAT(filesIn(data), Not(Contains(HasSubstr("damaged"))));
            EXPECT_THAT(log, IsEmpty());
        };
        {
            SCOPED_TRACE("held by another");
            server::Database other(data / "server.db");
            // Keeps the lock until `other` goes at the end of the scope, so the server can't use
            // the database for the whole of this case.
            other.execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
            // Giving up with an exception is right here: a locked database may be in use by
            // someone, and starting on a new one would lose sight of it.
            EXPECT_THROW(start(), std::runtime_error);
            expectKept();
        }
        {
            SCOPED_TRACE("on a full disk");
            disk.fill();
            // The start may fail for want of room, or succeed and have the request fail. Both are
            // accepted; what matters is that the file is neither changed nor moved.
            try {
                const auto server = start();
                Caller(server->getUrl()).post("/expedition/submit", "stage=2&score=5&name=Bo&did=bo");
            } catch (const std::runtime_error&) {
                // Offline until there is room: that is all.
            }
            // Checked before the disk is emptied, while the lack of room still lasts.
            expectKept();
            disk.empty();
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
