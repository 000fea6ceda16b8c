#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/Json.h"
#include "server/GameServer.h"

namespace httplib {
class Server;
}

/// Speaks to a server as another player's game would. Any thread may use it.
class Caller {
public:
    struct Answer {
        json::Value json() const { return json::parse(body); }

        int status = 0;
        std::string body;
        std::string lastModified;
    };

    explicit Caller(std::string url) : url_(std::move(url)) {}

    Answer get(const std::string& target, const std::optional<std::string>& ifModifiedSince = {}) const;
    Answer post(const std::string& path, const std::string& form) const;
    Answer post(const std::string& path, const json::Object& data) const;
    /// Deals damage to the world boss's parts.
    Answer strike(const std::string& did, std::initializer_list<long> damage) const;

private:
    std::string url_;
};

/// The real server on the built assets, with a folder of its own that goes with it.
class TestServer {
public:
    /// Without a data folder, in one of its own.
    explicit TestServer(std::function<std::int64_t()> clock, const std::filesystem::path& dataFolder = {});
    ~TestServer();

    std::string url() const { return server_->getUrl(); }
    Caller caller() const { return Caller(url()); }

private:
    std::filesystem::path folder_;
    std::optional<server::GameServer> server_;
};

/// Gives every request the same answer, with its status and, if it has one, its Retry-After.
class CannedServer {
public:
    explicit CannedServer(std::string body, int status = 200, std::string retryAfter = "");
    ~CannedServer();

    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::jthread thread_;
};

/// Hands every POST on to a real server, which takes it, and loses its answer: the game sees a failure, as when the
/// server is killed after taking a request and before answering it; or the answer is this status, with Retry-After if
/// one is given.
class AnswerLosingServer {
public:
    explicit AnswerLosingServer(Caller server, int status = 502, std::string retryAfter = "");
    ~AnswerLosingServer();

    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::jthread thread_;
};

/// Hands every request on to a real server and gives back its answer, but for a report that carries `reportId`, which
/// is answered with `status`, and Retry-After if one is given, and never reaches the server, until `letThrough`. Counts
/// the requests for the ranking.
class ReportFailingServer {
public:
    ReportFailingServer(Caller server, std::string reportId, int status = 503, std::string retryAfter = "");
    ~ReportFailingServer();

    const std::string& url() const { return url_; }
    void letThrough() { isFailing_ = false; }
    int rankingsAsked() const { return rankingsAsked_; }
    int failed() const { return failed_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::atomic<bool> isFailing_{true};
    std::atomic<int> rankingsAsked_{0};
    std::atomic<int> failed_{0};
    std::jthread thread_;
};

/// Hands every request on to a real server and gives back its answer, but holds each boss report unanswered, as a line
/// that has gone quiet does, until `letThrough`: then it hands them on too. Letting through comes with its end.
class HoldingServer {
public:
    explicit HoldingServer(Caller server);
    ~HoldingServer();

    const std::string& url() const { return url_; }
    /// The reports that have come, and those that have reached the server.
    int held() const { return held_; }
    int handedOn() const { return handedOn_; }
    /// The damage that each report carried, in the order in which they came.
    std::vector<std::vector<int>> reports();
    void letThrough();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isHolding_ = true;
    std::vector<std::vector<int>> reports_;
    std::atomic<int> held_{0};
    std::atomic<int> handedOn_{0};
    std::jthread thread_;
};
