#include "server/GameServer.h"

#include <httplib.h>

#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "arena/FightDigest.h"
#include "framework/StringUtil.h"
#include "server/Arena.h"
#include "server/Content.h"
#include "server/Leaderboards.h"
#include "server/WorldBoss.h"

namespace server {
namespace {

constexpr std::size_t kLongestBody = 48 * 1024;
const std::string kSchema = std::string(Leaderboards::kSchema) + Arena::kSchema + WorldBoss::kSchema;
constexpr int kTimeField = 100;
constexpr int kNotModified = 304;
constexpr int kFault = 500;
/// How long a client may keep the server waiting for the next bytes of its request, or for room to take the reply.
constexpr std::chrono::seconds kPatience{3};
/// How long a client may take over its whole request, from its first byte, and over taking the start of its reply.
constexpr std::chrono::seconds kWholeRequest{5};
/// After that, how fast it must take the rest while the server stops: a large reply such as the data archive gets a
/// second for each of these. While the server runs, a slow link takes as long as it needs.
constexpr std::size_t kLeastBytesASecond = 16 * 1024;
/// How long a client that is taking its reply may take none of it, as a slow or lossy link may.
constexpr std::chrono::seconds kReplyPatience{30};
/// Connections handled at once; more wait their turn.
constexpr std::size_t kMostWorkers = 256;
/// Connections that wait for a thread; more are turned away at once.
constexpr std::size_t kMostWaiting = 256;
/// While connections wait for a thread, one that has given nothing for this long (no whole request since it got its
/// thread, or none of its reply taken) may be dropped to make room, the idlest first, so that clients which take a
/// thread and stall can't keep a login waiting for kPatience. One whose client has taken some of its reply goes only
/// while no connection that has yet to send its request or to take any of its reply holds a thread: a slow link tells
/// what it has taken only now and then, and is not to be taken for idler than a client that sends nothing.
constexpr std::chrono::milliseconds kHurried{500};
/// How often a connection that is waited for looks whether it must make room, and what the client has taken.
constexpr std::chrono::milliseconds kCrowdLook{50};
/// The request line and the header lines together. The library bounds only the length of each line, and keeps every
/// one of them.
constexpr std::size_t kLongestHead = 32 * 1024;
constexpr std::size_t kMostHeadLines = 100;
/// What is read and dropped of a refused request after the refusal, and how long the wait for more of it is.
constexpr std::size_t kMostDrained = 64 * 1024;
constexpr int kDrainMilliseconds = 100;
/// How much of a shared reply is written at a time.
constexpr std::size_t kSlice = 64 * 1024;
constexpr char kHeadTooLarge[] =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr char kLengthInDoubt[] = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr char kTooBusy[] =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nRetry-After: 1\r\nContent-Length: 0\r\n\r\n";

/// Whether the header lines give no one length for the body: Content-Length values, on one line or on several, that
/// are not all the same number, or one that is no number. The library would read the body by the first of them, where
/// the client may have meant another. So is a Content-Length line with a space before its colon, which the library
/// takes for another header, or that a folded line goes on: either may have been meant as the length.
bool isLengthInDoubt(std::string_view head) {
    std::optional<std::string_view> length;
    bool isAfterLength = false;
    // The request line is no header line.
    for (std::size_t start = head.find('\n') + 1; start < head.size();) {
        const std::size_t end = std::min(head.find('\n', start), head.size());
        const std::string_view line = head.substr(start, end - start);
        start = end + 1;
        const bool isFolded = line.starts_with(' ') || line.starts_with('\t');
        if (isFolded && isAfterLength) return true;
        isAfterLength = false;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || isFolded) continue;
        const std::string_view name = line.substr(0, colon);
        const std::size_t nameEnd = name.find_last_not_of(" \t") + 1;
        if (!corvane::strcmpNoCase(name.substr(0, nameEnd), "Content-Length")) continue;
        if (nameEnd < name.size()) return true;
        isAfterLength = true;
        const std::string_view values = line.substr(colon + 1);
        for (std::size_t from = 0; from <= values.size();) {
            const std::size_t comma = std::min(values.find(',', from), values.size());
            std::string_view value = values.substr(from, comma - from);
            from = comma + 1;
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            value.remove_suffix(value.size() - (value.find_last_not_of(" \t\r") + 1));
            if (value.empty() || !std::ranges::all_of(value, [](char each) { return each >= '0' && each <= '9'; }))
                return true;
            // "05" is the same number as "5".
            value.remove_prefix(std::min(value.find_first_not_of('0'), value.size() - 1));
            if (length && *length != value) return true;
            length = value;
        }
    }
    return false;
}

/// Set on the thread that takes the connections while it turns one away.
thread_local bool isTurningAway = false;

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
    if (!reply.sharedBody) return response.set_content(reply.body, reply.type);
    // Handed out a slice at a time from the one copy, however many take it at once.
    response.set_content_provider(
        reply.sharedBody->size(), reply.type,
        [body = reply.sharedBody](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(body->data() + offset, std::min(length, kSlice));
        });
}

std::string readBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal(Refusal::kMalformed, "not a plain form");
    // A length that is declared too long is refused before any of the body is read, as one that comes too long is; the
    // library would give up on reading it, which is no lateness of the client's.
    if (request.has_header("Content-Length") &&
        request.get_header_value<std::uint64_t>("Content-Length") > static_cast<std::uint64_t>(kLongestBody))
        throw Refusal(Refusal::kTooLarge, "the body is too long");
    std::string body;
    const bool whole = read(
        [&body](const char* bytes, std::size_t count) { return body.append(bytes, count).size() <= kLongestBody; });
    if (body.size() > kLongestBody) throw Refusal(Refusal::kTooLarge, "the body is too long");
    // Late or cut short on the way, which is no fault of the request's: it may be sent again.
    if (!whole) throw Refusal(Refusal::kTimedOut, "the body came too slowly, or broke off");
    return body;
}

std::string queryOf(const httplib::Request& request) {
    const std::size_t mark = request.target.find('?');
    return mark == std::string::npos ? "" : request.target.substr(mark + 1);
}

using Clock = std::chrono::steady_clock;

/// What the workers know of a connection that has a thread, so as to pick the one to drop when another waits.
struct Standing {
    enum class Step { kRequest, kHandling, kReply };

    /// Set by the connection's own thread.
    std::atomic<Step> step{Step::kRequest};
    /// Since when it has given nothing: it got its thread, or the client last took some of the reply.
    std::atomic<Clock::time_point> idleSince{Clock::now()};
    /// The client has taken some of the reply.
    std::atomic<bool> isTaking{false};
    /// Picked to make room.
    std::atomic<bool> mustGo{false};
};

/// Gives each connection a thread of its own, so that a client that is slow to send its request or to take the reply
/// holds up nobody but itself until the time-outs drop it. Threads are made as the connections come, up to a bound,
/// and wait for the next one once their own is done. While connections wait for a thread, the idlest of those that
/// have one is dropped for each, as long as it has given nothing for kHurried; one whose client is taking its reply
/// only when no other may go.
class Workers : public httplib::TaskQueue {
public:
    ~Workers() override { stop(); }

    void enqueue(std::function<void()> job) override {
        {
            const std::lock_guard lock(mutex_);
            if (threads_.size() < kMostWorkers || waitingLocked() < kMostWaiting) {
                jobs_.push_back(std::move(job));
                if (!ending_ && jobs_.size() > idle_ + starting_ && threads_.size() < kMostWorkers) {
                    ++starting_;
                    threads_.emplace_back([this] { work(); });
                }
                waiting_ = waitingLocked();
                arrived_.notify_one();
                return;
            }
        }
        // Every thread is busy and the queue is full: the connection is closed at once, here.
        isTurningAway = true;
        job();
        isTurningAway = false;
    }

    void shutdown() override { stop(); }

    void enter(Standing& standing) {
        const std::lock_guard lock(mutex_);
        standings_.push_back(&standing);
    }

    void leave(Standing& standing) {
        const std::lock_guard lock(mutex_);
        std::erase(standings_, &standing);
        if (standing.mustGo) --goingAway_;
    }

    /// Whether the connection has been picked to make room for one that waits for a thread.
    bool mustGiveWay(const Standing& standing) {
        if (standing.mustGo) return true;
        if (waiting_ == 0) return false;
        const std::lock_guard lock(mutex_);
        const Clock::time_point now = Clock::now();
        if (waitingLocked() > goingAway_ && now >= nextPick_) {
            Standing* idlest = nullptr;
            bool isAnyGivingNothing = false;
            for (Standing* each : standings_) {
                if (each->mustGo || each->step == Standing::Step::kHandling) continue;
                const bool isTaking = each->isTaking;
                isAnyGivingNothing = isAnyGivingNothing || !isTaking;
                if (now - each->idleSince.load() < kHurried) continue;
                if (!idlest || std::pair(isTaking, each->idleSince.load()) <
                                   std::pair(idlest->isTaking.load(), idlest->idleSince.load()))
                    idlest = each;
            }
            // One that gives nothing and is not yet hurried goes before a client that is taking its reply.
            if (idlest && idlest->isTaking && isAnyGivingNothing) idlest = nullptr;
            if (idlest) {
                idlest->mustGo = true;
                ++goingAway_;
            } else {
                // None may go yet: look again a little later, not at every connection's every look.
                nextPick_ = now + kCrowdLook / 5;
            }
        }
        return standing.mustGo;
    }

    /// The server is stopping: connections are not waited for as long.
    bool isEnding() const { return ending_; }

private:
    /// Those that a thread is free, or about to be, for are not waiting.
    std::size_t waitingLocked() const { return jobs_.size() - std::min(jobs_.size(), idle_ + starting_); }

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
        --starting_;
        for (;;) {
            ++idle_;
            waiting_ = waitingLocked();
            arrived_.wait(lock, [this] { return !jobs_.empty() || ending_; });
            --idle_;
            if (jobs_.empty()) return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            waiting_ = waitingLocked();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> jobs_;
    std::size_t idle_ = 0;
    /// Threads made that have not yet begun to wait for connections.
    std::size_t starting_ = 0;
    std::atomic<bool> ending_ = false;
    std::vector<std::thread> threads_;
    /// Connections that wait for a thread, as last counted.
    std::atomic<std::size_t> waiting_ = 0;
    std::vector<Standing*> standings_;
    /// Those picked to make room that have not yet gone.
    std::size_t goingAway_ = 0;
    Clock::time_point nextPick_;
};

/// A connection as the library reads and writes it, which gives up on a client that keeps the server waiting
/// kPatience for its next bytes, that takes longer than kWholeRequest to send its whole request, that takes nothing of
/// its reply for kReplyPatience, or, while the server stops, that takes its reply slower than kLeastBytesASecond.
/// Waiting afresh for each read alone, a client that trickles a byte now and then would never be dropped. What the
/// client has taken of the reply is told by what has left the socket's queue, not by what was written to it.
class PatientConnection final : public httplib::Stream {
public:
    PatientConnection(socket_t socket, Workers& workers) : socket_(socket), workers_(workers) {
        workers_.enter(standing_);
    }
    ~PatientConnection() override { workers_.leave(standing_); }
    PatientConnection(const PatientConnection&) = delete;
    PatientConnection& operator=(const PatientConnection&) = delete;

    /// The connection of the request that this thread answers, if any.
    static PatientConnection* current() { return serving; }

    bool is_readable() const override { return taken_ < pending_.size() || waitFor(POLLIN, readBy_); }

    bool is_writable() const override { return waitFor(POLLOUT, writeBy()); }

    enum class Head { kWhole, kTooLarge, kLengthInDoubt, kBrokenOff };

    /// Takes in the request line and the header lines, up to the blank line that ends them, before the library reads
    /// any of it, so that a request can't make the server keep more of them than kLongestHead and kMostHeadLines, nor
    /// have it read a body whose length is in doubt.
    Head readHead() {
        std::size_t lineStart = 0;
        std::size_t lines = 0;
        for (std::size_t next = 0;; ++next) {
            while (next == pending_.size()) {
                if (pending_.size() >= kLongestHead) return Head::kTooLarge;
                if (receive() <= 0) return Head::kBrokenOff;
            }
            if (pending_[next] != '\n') continue;
            // As the library reads them, only a line of "\r\n" ends the header lines.
            if (lines > 0 && next == lineStart + 1 && pending_[lineStart] == '\r')
                return isLengthInDoubt(std::string_view(pending_).substr(0, lineStart)) ? Head::kLengthInDoubt
                                                                                        : Head::kWhole;
            if (++lines > kMostHeadLines) return Head::kTooLarge;
            lineStart = next + 1;
        }
    }

    /// Hands the request to the library, which reads its body and calls the handler.
    bool process(const std::function<bool(httplib::Stream&)>& serve) {
        serving = this;
        const bool answered = serve(*this);
        serving = nullptr;
        return answered;
    }

    /// The whole request is in, and the handler is at work: it isn't dropped to make room meanwhile.
    void beginHandling() { standing_.step = Standing::Step::kHandling; }

    /// Answers with a whole reply of its own, such as kHeadTooLarge, and takes a little more of what the client is
    /// still sending, so that closing does not reset the connection before the client has read the reply.
    void refuse(std::string_view reply) {
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t more = write(reply.data() + sent, reply.size() - sent);
            if (more <= 0) return;
            sent += static_cast<std::size_t>(more);
        }
        ::shutdown(socket_, SHUT_WR);
        std::array<char, 4096> ignored;
        for (std::size_t drained = 0; drained < kMostDrained;) {
            pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
            if (::poll(&entry, 1, kDrainMilliseconds) != 1) return;
            const ssize_t got = ::recv(socket_, ignored.data(), ignored.size(), 0);
            if (got <= 0) return;
            drained += static_cast<std::size_t>(got);
        }
    }

    ssize_t read(char* bytes, std::size_t count) override {
        if (taken_ == pending_.size()) {
            pending_.clear();
            taken_ = 0;
            if (const ssize_t got = receive(); got <= 0) return got;
        }
        const std::size_t taken = std::min(count, pending_.size() - taken_);
        std::memcpy(bytes, pending_.data() + taken_, taken);
        taken_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t count) override {
        if (standing_.step != Standing::Step::kReply) {
            replyStarted_ = Clock::now();
            standing_.idleSince = Clock::now();
            standing_.step = Standing::Step::kReply;
        }
        // What fits is written at once, even on a connection that must make room: a short answer, such as one that
        // tells the client to try again, still reaches it.
        ssize_t sent = sendWhatFits(bytes, count);
        while (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(POLLOUT, writeBy())) return -1;
            sent = sendWhatFits(bytes, count);
        }
        if (sent > 0) written_ += static_cast<std::size_t>(sent);
        noteQueue();
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(::getpeername, ip, port); }

    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(::getsockname, ip, port); }

    socket_t socket() const override { return socket_; }

private:
    /// Adds what has come to what is pending.
    ssize_t receive() {
        if (!waitFor(POLLIN, readBy_)) return -1;
        std::array<char, 4096> buffer;
        ssize_t got = 0;
        do got = ::recv(socket_, buffer.data(), buffer.size(), 0);
        while (got < 0 && errno == EINTR);
        if (got <= 0) return got;
        if (!readBy_) readBy_ = Clock::now() + kWholeRequest;
        pending_.append(buffer.data(), static_cast<std::size_t>(got));
        return got;
    }

    ssize_t sendWhatFits(const char* bytes, std::size_t count) {
        ssize_t sent = 0;
        do sent = ::send(socket_, bytes, count, MSG_NOSIGNAL | MSG_DONTWAIT);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    /// Notes whether the client has taken some of what was queued for it since the last look.
    void noteQueue() const {
        int queued = 0;
        if (::ioctl(socket_, SIOCOUTQ, &queued) != 0) return;
        const std::size_t takenNow = written_ - std::min(written_, static_cast<std::size_t>(queued));
        if (takenNow > takenByClient_) {
            takenByClient_ = takenNow;
            standing_.idleSince = Clock::now();
            standing_.isTaking = true;
        }
    }

    std::optional<Clock::time_point> writeBy() const {
        if (standing_.step != Standing::Step::kReply || !workers_.isEnding()) return std::nullopt;
        return replyStarted_ + kWholeRequest + std::chrono::seconds(written_ / kLeastBytesASecond);
    }

    /// Whether the socket is ready for the event before the deadline, if there is one, and before the client has kept
    /// the server waiting for its patience, unless the connection is picked to make room first. A client that is taking
    /// its reply is waited for from when it last took some of it.
    bool waitFor(short event, std::optional<Clock::time_point> deadline) const {
        const bool isReply = event == POLLOUT && standing_.step == Standing::Step::kReply;
        const Clock::time_point waitStart = Clock::now();
        for (;;) {
            if (isReply) noteQueue();
            if (workers_.mustGiveWay(standing_)) return false;
            const Clock::time_point now = Clock::now();
            Clock::time_point limit = waitStart + kPatience;
            if (isReply) limit = standing_.idleSince.load() + (workers_.isEnding() ? kPatience : kReplyPatience);
            if (deadline) limit = std::min(limit, *deadline);
            const auto left =
                std::max(std::chrono::ceil<std::chrono::milliseconds>(limit - now), std::chrono::milliseconds::zero());
            pollfd entry{.fd = socket_, .events = event, .revents = 0};
            const int ready = ::poll(&entry, 1, static_cast<int>(std::min(left, kCrowdLook).count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
            if (left.count() == 0) return false;
        }
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            ::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                          service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = host.data();
        port = std::atoi(service.data());
    }

    static thread_local PatientConnection* serving;

    socket_t socket_;
    Workers& workers_;
    mutable Standing standing_;
    /// What has come and the library has not yet taken.
    std::string pending_;
    std::size_t taken_ = 0;
    std::optional<Clock::time_point> readBy_;
    Clock::time_point replyStarted_;
    /// Of the reply: what was written to the socket, and what of it the client has taken.
    std::size_t written_ = 0;
    mutable std::size_t takenByClient_ = 0;
};

thread_local PatientConnection* PatientConnection::serving = nullptr;

} // namespace

class GameServer::Listener : private httplib::Server {
public:
    explicit Listener(const server::Options& options)
        : clock_(options.clock),
          database_(Database::openSettingAsideDamage(prepareDatabaseFile(options.dataFolder), kSchema, options.log)),
          content_(options.assetsFolder, options.cacheFolder.empty() ? options.dataFolder : options.cacheFolder,
                   options.channel, options.log, routes_) {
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
        // A client that stalls is dropped (see process_and_close_socket); meanwhile it holds only a thread of its own.
        new_task_queue = [this] { return workers_ = new Workers; };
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

    /// Answers one request on the connection and closes it: an idle connection would hold on to a thread, and delay
    /// the end of the game.
    bool process_and_close_socket(socket_t socket) override {
        bool answered = false;
        if (isTurningAway) {
            ::send(socket, kTooBusy, sizeof kTooBusy - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        } else {
            PatientConnection connection(socket, *workers_);
            switch (connection.readHead()) {
                case PatientConnection::Head::kWhole:
                    answered = connection.process([this](httplib::Stream& stream) {
                        bool closedByClient = false;
                        return process_request(stream, true, closedByClient, nullptr);
                    });
                    break;
                case PatientConnection::Head::kTooLarge: connection.refuse(kHeadTooLarge); break;
                case PatientConnection::Head::kLengthInDoubt: connection.refuse(kLengthInDoubt); break;
                case PatientConnection::Head::kBrokenOff: break;
            }
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return answered;
    }

    void answer(const httplib::Request& request, httplib::Response& response,
                const std::function<std::string()>& readFields) {
        try {
            Fields fields = Fields::parse(readFields());
            if (PatientConnection* connection = PatientConnection::current()) connection->beginHandling();
            write(route(request.method + ' ' + request.path, std::move(fields)), request, response);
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
    /// Owned by the library, from before the first connection to after the last.
    Workers* workers_ = nullptr;
    std::jthread thread_;
};

GameServer::GameServer(const Options& options) : listener_(std::make_unique<Listener>(options)) {}

GameServer::~GameServer() = default;

std::string GameServer::getUrl() const { return listener_->getUrl(); }

} // namespace server
