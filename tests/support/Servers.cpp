/*
 * Lets a test have its requests answered, failed, lost or held. Apart from the real server, each
 * one here listens on a free local port from a thread of its own, and all but the canned one pass
 * requests on through a `Caller` copied into their handlers. Their constructors bind first, to
 * learn the port for `url_`, then start the thread and return once the server runs.
 */
#include "support/Servers.h"

#include <httplib.h>

#include "framework/StringUtil.h"

namespace {

Caller::Answer answerOf(const httplib::Result& result) {
    // Without a response, as when the connection fails or times out, the status stays 0.
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Last-Modified")};
}

} // namespace

Caller::Answer Caller::get(const std::string& target, const std::optional<std::string>& ifModifiedSince) const {
    httplib::Headers headers;
    if (ifModifiedSince) headers.emplace("If-Modified-Since", *ifModifiedSince);
    return answerOf(httplib::Client(url_).Get(target, headers));
}

Caller::Answer Caller::post(const std::string& path, const std::string& form) const {
    httplib::Client client(url_);
    client.set_read_timeout(60);
    return answerOf(client.Post(path, form, "application/x-www-form-urlencoded"));
}

Caller::Answer Caller::post(const std::string& path, const json::Object& data) const {
    return post(path, "data=" + strutil::UrlEncode(data.str()));
}

Caller::Answer Caller::strike(const std::string& did, std::initializer_list<long> damage) const {
    json::Array parts;
    for (const long part : damage) parts.add(part);
    return post("/worldboss/sync",
                json::Object().add("did", did).add("name", did).add("region", "UK").add("damage", parts));
}

TestServer::TestServer(std::function<std::int64_t()> clock, const std::filesystem::path& dataFolder)
    : folder_(std::filesystem::temp_directory_path() / ("fenbrook-server-" + std::to_string(getpid()))) {
    // The name holds the process id, which the system may use again, so leftovers of an earlier
    // run go first. A data folder passed in is not deleted here or at the end, so another server
    // can carry on from it.
    std::filesystem::remove_all(folder_);
    server_.emplace(server::Options{.assetsFolder = BUILT_ASSETS,
                                    .dataFolder = dataFolder.empty() ? folder_ : dataFolder,
                                    .clock = std::move(clock)});
}

TestServer::~TestServer() {
    // The server has to end before the folder it may be using is deleted.
    server_.reset();
    std::filesystem::remove_all(folder_);
}

CannedServer::CannedServer(std::string body, int status, std::string retryAfter)
    : server_(std::make_unique<httplib::Server>()) {
    const auto answer = [body, status, retryAfter](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "text/plain");
        response.status = status;
        if (!retryAfter.empty()) response.set_header("Retry-After", retryAfter);
    };
    server_->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    url_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

// `thread_` is the last member, so it is joined first, while `server_` still exists; without the
// stop, that join would wait forever.
CannedServer::~CannedServer() { server_->stop(); }

AnswerLosingServer::AnswerLosingServer(Caller server, int status, std::string retryAfter)
    : server_(std::make_unique<httplib::Server>()) {
    server_->Post(".*", [server, status, retryAfter](const httplib::Request& request, httplib::Response& response) {
        // The real server has dealt with the request by the time the failure is sent, so a repeat
        // reaches it a second time.
        server.post(request.path, request.body);
        response.status = status;
        if (!retryAfter.empty()) response.set_header("Retry-After", retryAfter);
    });
    server_->set_keep_alive_max_count(1);
    url_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

AnswerLosingServer::~AnswerLosingServer() { server_->stop(); }

ReportFailingServer::ReportFailingServer(Caller server, std::string reportId, int status, std::string retryAfter)
    : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this, server](const httplib::Request& request, httplib::Response& response) {
        // `path` leaves out the query, so the ranking counts whatever is asked of it, while
        // `target` below carries the query on.
        if (request.path == "/worldboss/ranks") ++rankingsAsked_;
        const Caller::Answer answer = server.get(request.target);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    });
    server_->Post(".*", [this, server, reportId, status, retryAfter](const httplib::Request& request,
                                                                     httplib::Response& response) {
        // The search runs over the body as sent, still URL-encoded, so `reportId` must consist of
        // characters that encoding leaves alone.
        if (isFailing_ && request.body.find(reportId) != std::string::npos) {
            ++failed_;
            response.status = status;
            if (!retryAfter.empty()) response.set_header("Retry-After", retryAfter);
            return;
        }
        const Caller::Answer answer = server.post(request.path, request.body);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    });
    server_->set_keep_alive_max_count(1);
    url_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

ReportFailingServer::~ReportFailingServer() { server_->stop(); }

HoldingServer::HoldingServer(Caller server) : server_(std::make_unique<httplib::Server>()) {
    const auto handOn = [server](const httplib::Request& request, httplib::Response& response) {
        const Caller::Answer answer =
            request.method == "GET" ? server.get(request.target) : server.post(request.path, request.body);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    };
    server_->Get(".*", handOn);
    server_->Post(".*", [this, handOn](const httplib::Request& request, httplib::Response& response) {
        // A sync without a `report_id`, such as `Caller::strike` sends, goes straight on.
        if (request.path == "/worldboss/sync" && request.body.find("report_id") != std::string::npos) {
            ++held_;
            std::unique_lock lock(mutex_);
            // The reference is good only while the lock is held: once `wait` gives it up, another
            // report may grow the list and move its elements.
            std::vector<int>& damage = reports_.emplace_back();
            for (const json::Value& part : json::parse(request.get_param_value("data"))["damage"].items())
                damage.push_back(part.asInt());
            released_.wait(lock, [this] { return !isHolding_; });
            // Unlocked first, so that held reports can go on side by side and `reports` need not
            // wait for the server. `handedOn_` rises once the real server's answer is in.
            lock.unlock();
            handOn(request, response);
            ++handedOn_;
            return;
        }
        handOn(request, response);
    });
    server_->set_keep_alive_max_count(1);
    url_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

HoldingServer::~HoldingServer() {
    // Handlers still waiting would keep the server's threads from ending, so they are released
    // before the stop.
    letThrough();
    server_->stop();
}

std::vector<std::vector<int>> HoldingServer::reports() {
    const std::lock_guard lock(mutex_);
    return reports_;
}

void HoldingServer::letThrough() {
    const std::lock_guard lock(mutex_);
    // Changed under the lock, so a handler cannot test the flag, miss the notice and then sleep
    // for good. It stays false, and later reports are not held.
    isHolding_ = false;
    released_.notify_all();
}
