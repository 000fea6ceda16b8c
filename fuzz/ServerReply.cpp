// A reply from the game server, or from the server of a downloaded file, as the game takes it in: the first byte picks
// the request that it answers and, past the number of requests, a status other than 200; the rest is its body. The
// whole game runs, and every request that it makes in the meantime gets that body, through a transfer of our own that
// stands in for the network.
//
// With FENBROOK_REPLY_SEEDS naming a folder, the requests first go to the real server instead, and each kind's first
// reply is written there, so that the real replies make the corpus. FENBROOK_REQUEST_SEEDS names a folder for the
// requests themselves, each as its route on one line and then its form, for the fuzzer of the server's requests.
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "app/VersionCheck.h"
#include "arena/ArenaMgr.h"
#include "arena/RankListAdapter.h"
#include "drive/Session.h"
#include "economy/FreeCodeMgr.h"
#include "economy/StoreManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transfer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture.h"
#include "framework/FileDownloader.h"
#include "framework/KslPrefs.h"
#include "framework/ResourceUtil.h"
#include "fuzz/Scratch.h"
#include "modes/EndlessRankMgr.h"
#include "modes/ExpeditionRankMgr.h"
#include "tasks/ActivityMgr.h"
#include "worldboss/WDBossMgr.h"

namespace {

/// What the stand-in for the network answers, and what it has been asked.
struct Line {
    std::mutex mutex;
    std::string body;
    int status = 200;
    bool enciphered = false;
    /// Each answer is newer than the last, so that a download that asks whether the file changed takes it.
    int version = 0;
    int requests = 0;
    /// Set while the real server answers; the first reply that comes is kept here.
    bool recording = false;
    std::optional<std::string> recorded;
};

Line line;

void keepRequest(const std::string& target, const std::optional<std::string>& body) {
    static int count = 0;
    const char* folder = std::getenv("FENBROOK_REQUEST_SEEDS");
    if (!folder) return;
    const std::size_t query = target.find('?');
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / ("request-" + std::to_string(++count)), std::ios::binary)
        << (body ? "POST " : "GET ") << target.substr(0, query) << '\n'
        << (body                         ? *body
            : query == std::string::npos ? ""
                                         : target.substr(query + 1));
}

engine::HttpResponse answerFromServer(const engine::HttpRequest& request) {
    const std::size_t path = request.url.find('/', request.url.find("//") + 2);
    httplib::Client client(request.url.substr(0, path));
    client.set_read_timeout(10);
    const std::string target = path == std::string::npos ? "/" : request.url.substr(path);
    keepRequest(target, request.body);
    const auto result =
        request.body ? client.Post(target, *request.body, "application/x-www-form-urlencoded") : client.Get(target);
    engine::HttpResponse response;
    if (!result) return response;
    response.code = result->status;
    response.succeeded = response.code / 100 == 2;
    response.body = result->body;
    response.headers = "Last-Modified: " + result->get_header_value("Last-Modified") + "\r\n";
    return response;
}

} // namespace

namespace engine::http {

Transfer::Transfer() : connections_(nullptr) {}

Transfer::~Transfer() = default;

void Transfer::cancel() { cancelled_ = true; }

HttpResponse Transfer::perform(const HttpRequest& request, bool) {
    std::unique_lock lock(line.mutex);
    ++line.requests;
    if (line.recording) {
        lock.unlock();
        HttpResponse response = answerFromServer(request);
        lock.lock();
        if (!line.recorded && response.succeeded) line.recorded = response.body;
        return response;
    }
    HttpResponse response;
    response.code = line.status;
    response.succeeded = response.code / 100 == 2 || response.code == 304;
    response.headers = "Content-Type: text/plain\r\nLast-Modified: " + std::to_string(++line.version) + "\r\n";
    response.body = line.enciphered ? ResourceEncryptUtil::encrypt(line.body).value_or("") : line.body;
    return response;
}

} // namespace engine::http

namespace {

using corvane::FileDownloader;

void ignore(bool) {}

std::string urlOf(const std::string& key) {
    return BuildConfig::getInstance()->getFinalUrl(GlobalConfig::getInstance()->getValue(key));
}

std::string writablePath(const std::string& name) { return engine::files::getWritablePath() + name; }

std::string activityListPath() {
    if (BuildConfig::getInstance()->isGooglePlayChannel()) return writablePath("activity_gp.xml");
    return writablePath(BuildConfig::getInstance()->isIOS() ? "activity_ios.xml" : "activity.xml");
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

constexpr double kStaleAfterSeconds = 11 * 60;
constexpr int kMostRounds = 4;

int requestCount() {
    const std::lock_guard lock(line.mutex);
    return line.requests;
}

/// The game, played off screen.
class Game {
public:
    Game();

    void play(std::uint8_t kindNumber, std::string body);

    /// Lets the answers come in, and those to the requests that they lead to.
    void settle() {
        for (int round = 0; round < kMostRounds; ++round) {
            const int before = requestCount();
            engine::http::waitUntilIdle();
            session_->step();
            if (requestCount() == before) break;
        }
    }

private:
    void writeSeeds(const std::filesystem::path& folder);

    std::optional<Session> session_;
};

/// A request, and what the game does with its reply.
struct Kind {
    const char* name;
    void (*play)(Game& game, const std::string& body);
    /// Files that the server keeps enciphered come so.
    bool enciphered;
    /// For the kinds that make no request of their own: where their seed comes from.
    const char* seedUrlKey;
};

void playStore(Game& game, const std::string&) {
    // Fetched in one run and read at the start of the next.
    StoreManager::getInstance()->init();
    game.settle();
    StoreManager::getInstance()->init();
    game.settle();
    StoreManager::getInstance()->removedXmlFile();
}

void playActivities(Game& game, const std::string&) {
    const std::string path = activityListPath();
    FileDownloader::getInstance()->downloadFileWith304Check(urlOf("activity_xml_url"), path);
    game.settle();
    if (ActivityMgr::getInstance()->loadWithFile(path)) ActivityMgr::getInstance()->downloadAllActivityImages();
    game.settle();
    for (const ActivityItem* activity : ActivityMgr::getInstance()->getValidActivities()) activity->getAwardItem();
    removeFile(path);
}

void playPicture(Game& game, const std::string&) {
    const std::string path = writablePath("fuzz_picture.png");
    FileDownloader::getInstance()->downloadImage(urlOf("activity_xml_url") + "/picture.png", path);
    game.settle();
    if (const auto bytes = engine::files::read(path)) {
        if (const engine::RefPtr<engine::Texture> texture = engine::Texture::createWithBytes(*bytes, path)) {
            texture->decode();
        }
    }
    removeFile(path);
}

const Kind kKinds[] = {
    {"arena_user", [](Game&, const std::string&) { ArenaMgr::getInstance()->getUserInfo(ignore); }, false, nullptr},
    {"arena_opponents", [](Game&, const std::string&) { ArenaMgr::getInstance()->getChallengeList(ignore); }, false,
     nullptr},
    {"arena_ranks", [](Game&, const std::string&) { ArenaMgr::getInstance()->getRankList(ignore); }, false, nullptr},
    {"arena_history", [](Game&, const std::string&) { ArenaMgr::getInstance()->getHistoryMatchList(ignore); }, false,
     nullptr},
    {"arena_defence",
     [](Game&, const std::string&) {
         ArenaMgr::getInstance()->setEnemyInfo({.did = "rival-3"});
         ArenaMgr::getInstance()->fetchEnemyDefense("rival-3", ignore);
     },
     false, nullptr},
    {"arena_upload", [](Game&, const std::string&) { ArenaMgr::getInstance()->submitDefense(ignore); }, false, nullptr},
    {"arena_result",
     [](Game&, const std::string&) {
         ArenaMgr::getInstance()->setEnemyInfo({.did = "rival-3"});
         ArenaMgr::getInstance()->submitMatchResult(true, ignore);
     },
     false, nullptr},
    {"endless_ranks", [](Game&, const std::string&) { EndlessRankMgr::getInstance()->fetchLevelRanking(3, 0, 50); },
     false, nullptr},
    {"endless_standing", [](Game&, const std::string&) { EndlessRankMgr::getInstance()->fetchMyRanking(); }, false,
     nullptr},
    {"endless_score",
     [](Game&, const std::string&) { EndlessRankMgr::getInstance()->submitMyScore(3, 12, 4500, "fuzzer", true); },
     false, nullptr},
    {"expedition_ranks", [](Game&, const std::string&) { ExpeditionRankMgr::getInstance()->fetchRankList(0, 50); },
     false, nullptr},
    {"expedition_standing", [](Game&, const std::string&) { ExpeditionRankMgr::getInstance()->fetchMyRanking(); },
     false, nullptr},
    {"expedition_score",
     [](Game&, const std::string&) { ExpeditionRankMgr::getInstance()->submitMyScore(2, 800, "fuzzer", true); }, false,
     nullptr},
    {"boss_war", [](Game&, const std::string&) { WDBossMgr::getInstance()->fetchMatchInfo(); }, false, nullptr},
    {"boss_ranks", [](Game&, const std::string&) { WDBossMgr::getInstance()->fetchRankInfo(); }, false, nullptr},
    {"boss_sync_first", [](Game&, const std::string&) { WDBossMgr::getInstance()->syncStatus(true); }, false, nullptr},
    {"boss_sync", [](Game&, const std::string&) { WDBossMgr::getInstance()->syncStatus(false); }, false, nullptr},
    {"promo_code",
     [](Game&, const std::string&) {
         // A code is sent only until it has been granted once.
         FreeCodeMgr::destroyInstance();
         FreeCodeMgr::getInstance()->sendCode("bcWELCOM", [](FreeCodeMgr::Outcome) {});
     },
     false, nullptr},
    {"server_time",
     [](Game&, const std::string&) { StatManager::getInstance()->syncServerTime(RankListAdapter::getUniqueUserId()); },
     false, nullptr},
    {"version", [](Game&, const std::string& body) { VersionCheck::parseUpdateXml(body); }, false, "versionCheckUrl"},
    {"store", playStore, true, nullptr},
    {"activities", playActivities, true, nullptr},
    {"picture", playPicture, false, nullptr},
};

Game::Game() {
    fuzz::scratchFolder();
    const char* seeds = std::getenv("FENBROOK_REPLY_SEEDS");
    HostOptions host{.display = HostOptions::Display::None, .size = {960, 576}, .locale = "us"};
    if (const char* assets = std::getenv("FENBROOK_ASSETS")) host.assetsFolder = assets;
    // Only the seeding needs the real server; otherwise nothing is sent to that address.
    if (!seeds) host.serverUrl = "http://127.0.0.1:9";
    session_.emplace(SessionOptions{.host = host, .profile = "veteran"});
    // A player with a name has a ranking identity, without which the server takes no score or defence.
    KslPrefs::setEndlessPlayerName("Fuzzer");
    if (seeds) writeSeeds(seeds);
}

void Game::play(std::uint8_t kindNumber, std::string body) {
    constexpr int kStatuses[] = {200, 304, 404, 503};
    const Kind& kind = kKinds[kindNumber % std::size(kKinds)];
    {
        const std::lock_guard lock(line.mutex);
        line.body = std::move(body);
        line.status = kStatuses[kindNumber / std::size(kKinds) % std::size(kStatuses)];
        line.enciphered = kind.enciphered;
    }
    // Lists and standings fetched a moment ago would be taken as fresh, and not asked for again.
    session_->skip(kStaleAfterSeconds);
    kind.play(*this, line.body);
    settle();
}

void Game::writeSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (std::size_t number = 0; number < std::size(kKinds); ++number) {
        const Kind& kind = kKinds[number];
        std::optional<std::string> body;
        if (kind.play == playPicture) {
            body = engine::files::read("images/ic_guest.png");
        } else {
            {
                const std::lock_guard lock(line.mutex);
                line.recording = true;
                line.recorded.reset();
            }
            session_->skip(kStaleAfterSeconds);
            if (kind.seedUrlKey) {
                FileDownloader::getInstance()->downloadFile(urlOf(kind.seedUrlKey), writablePath("fuzz_seed"));
            } else {
                kind.play(*this, "");
            }
            settle();
            const std::lock_guard lock(line.mutex);
            line.recording = false;
            body = line.recorded;
        }
        if (body && kind.enciphered) body = ResourceEncryptUtil::decrypt(*body);
        if (body) std::ofstream(folder / kind.name, std::ios::binary) << static_cast<char>(number) << *body;
    }
}

} // namespace

namespace {

/// Never destroyed: at the exit the engine's own statics may go first, which a host's orderly end would not let happen.
Game& game() {
    static Game* const game = new Game;
    return *game;
}

} // namespace

// The seeds must be there before the corpus is read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) game().play(data[0], fuzz::asText(data + 1, size - 1));
    return 0;
}
