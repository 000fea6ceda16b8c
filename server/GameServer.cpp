#include "server/GameServer.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "arena/FightDigest.h"
#include "framework/StringUtil.h"
#include "server/Arena.h"
#include "server/Content.h"
#include "server/Leaderboards.h"
#include "server/WorldBoss.h"

namespace server {
namespace {

constexpr std::size_t kLongestBody = 48 * 1024;
constexpr int kTimeField = 100;
constexpr int kNotModified = 304;
constexpr int kFault = 500;
/// How long a client may keep the server waiting for the next bytes of its request, or for room to take the reply.
constexpr int kPatienceSeconds = 3;
/// Connections handled at once; more wait their turn.
constexpr std::size_t kMostWorkers = 256;

std::filesystem::path prepareDatabaseFile(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // No archive is packed here: one that is found is left over, and may be only part of one.
    std::error_code absent;
    std::filesystem::remove(folder / "served_data.zip", absent);
    return folder / "server.db";
}

/// The time, signed for the one who asks, and the remote switches.
Reply logIn(const Request& request) {
    json::Object reply;
    reply.add("time", strutil::encryptString(request.fields.text("gid"), request.now, kTimeField));
    return reply.add("erate", 1).add("especial", 1).add("ecross", 0);
}

std::string httpDate(std::time_t time) {
    std::tm parts{};
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(gmtime_r(&time, &parts), "%a, %d %b %Y %H:%M:%S GMT");
    return text.str();
}

void write(const Reply& reply, const httplib::Request& request, httplib::Response& response) {
    if (reply.modified) {
        std::string known = request.get_header_value("If-Modified-Since");
        strutil::trim(known, " \t\r\n");
        response.set_header("Last-Modified", httpDate(*reply.modified));
        if (known == httpDate(*reply.modified)) {
            response.status = kNotModified;
            return;
        }
    }
    response.set_content(reply.body, reply.type);
}

std::string readBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal(Refusal::kMalformed, "not a plain form");
    std::string body;
    const bool whole = read(
        [&body](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= kLongestBody; });
    if (!whole) throw Refusal(Refusal::kTooLarge, "the body is too long, or broke off");
    return body;
}

std::string queryOf(const httplib::Request& request) {
    const std::size_t mark = request.target.find('?');
    return mark == std::string::npos ? "" : request.target.substr(mark + 1);
}

/// Gives each connection a thread of its own, so that a client that is slow to send its request or to take the reply
/// holds up nobody but itself until the time-outs drop it. Threads are made as the connections come, up to a bound,
/// and wait for the next one once their own is done.
class Workers : public httplib::TaskQueue {
public:
    ~Workers() override { stop(); }

    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!ending_ && jobs_.size() > idle_ && threads_.size() < kMostWorkers)
            threads_.emplace_back([this] { work(); });
        arrived_.notify_one();
    }

    void shutdown() override { stop(); }

private:
    /// Lets every connection that has come be answered, then ends the threads.
    void stop() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
            threads.swap(threads_);
        }
        arrived_.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            arrived_.wait(lock, [this] { return !jobs_.empty() || ending_; });
            --idle_;
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> jobs_;
    std::size_t idle_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

} // namespace

class GameServer::Listener : private httplib::Server {
public:
    explicit Listener(const server::Options& options)
        : clock_(options.clock),
          database_(Database::openSettingAsideDamage(prepareDatabaseFile(options.dataFolder), options.log)),
          content_(options.assetsFolder, options.cacheFolder.empty() ? options.dataFolder : options.cacheFolder,
                   options.channel, routes_) {
        database_.transact([this] {
            leaderboards_.emplace(database_, routes_);
            arena_.emplace(database_, routes_, [this] { return content_.tunable(kFightSaltKey); });
            worldBoss_.emplace(database_, routes_);
        });
        routes_.emplace("POST /games/mx4/google/login.php", logIn);
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response, [&] { return queryOf(request); });
        });
        // The library's own reader of forms stops short of a large defence.
        Post(".*",
             [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                 answer(request, response, [&] { return readBody(request, read); });
             });
        start(options.address, options.port);
    }

    ~Listener() override { stop(); }

    const std::string& getUrl() const { return url_; }

private:
    void start(const std::string& address, int port) {
        set_payload_max_length(kLongestBody);
        set_tcp_nodelay(true);
        // A client that stalls is dropped; meanwhile it holds only a thread of its own.
        set_read_timeout(kPatienceSeconds);
        set_write_timeout(kPatienceSeconds);
        new_task_queue = [] { return new Workers; };
        // An idle connection would hold on to a thread, and delay the end of the game.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(kPatienceSeconds);
        // Left to itself the library would share its port with a second server.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        if (bound < 0) throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
        // And its queue has room for five callers.
        ::listen(svr_sock_, SOMAXCONN);
        url_ = "http://" + address + ":" + std::to_string(bound);

        thread_ = std::jthread([this] { listen_after_bind(); });
        // Until it runs it can't be stopped.
        while (!is_running()) std::this_thread::yield();
    }

    void answer(const httplib::Request& request, httplib::Response& response,
                const std::function<std::string()>& readFields) {
        try {
            write(route(request.method + ' ' + request.path, Fields::parse(readFields())), request, response);
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            response.set_content(refusal.what(), "text/plain");
        } catch (const std::exception& fault) {
            response.status = kFault;
            std::fprintf(stderr, "server: %s\n", fault.what());
        }
    }

    Reply route(const std::string& name, Fields fields) {
        const auto found = std::ranges::find_if(routes_, [&name](const auto& each) {
            return each.first.ends_with('/') ? name.starts_with(each.first) : name == each.first;
        });
        if (found == routes_.end()) throw Refusal(Refusal::kUnknown, "no such request");
        const std::lock_guard lock(mutex_);
        const Request request{std::move(fields), name.substr(found->first.size()), clock_()};
        std::optional<Reply> reply;
        database_.transact([&] { reply = found->second(request); });
        return *reply;
    }

    std::function<std::int64_t()> clock_;
    std::mutex mutex_;
    Database database_;
    Routes routes_;
    Content content_;
    std::optional<Leaderboards> leaderboards_;
    std::optional<Arena> arena_;
    std::optional<WorldBoss> worldBoss_;
    std::string url_;
    std::jthread thread_;
};

GameServer::GameServer(const Options& options) : listener_(std::make_unique<Listener>(options)) {}

GameServer::~GameServer() = default;

std::string GameServer::getUrl() const { return listener_->getUrl(); }

} // namespace server
