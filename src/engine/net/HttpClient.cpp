/*
 * Sends requests from the main thread and brings their answers back to it. `send` rewrites the URL
 * by the mapped origins and queues a job; the worker carries it out through `Transfer` and posts
 * the response to the scheduler for `deliver`. Jobs and replies are matched by order alone, so
 * each job must yield exactly one response.
 */
#include "engine/net/HttpClient.h"

#include <strings.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/net/Transfer.h"
#include "engine/scene/Director.h"

namespace engine {

std::string HttpResponse::header(const std::string& name) const {
    constexpr char kBlanks[] = " \t\r";
    const std::string prefix = name + ':';
    std::istringstream lines(headers);
    for (std::string line; std::getline(lines, line);) {
        if (strncasecmp(line.c_str(), prefix.c_str(), prefix.size()) != 0) continue;
        line.erase(line.find_last_not_of(kBlanks) + 1);
        // The search starts past the colon: "ETag: x1\r" has already lost its "\r" and now loses
        // its first 6 characters, leaving "x1". A header without a value finds nothing, which
        // erases the whole line.
        return line.erase(0, line.find_first_not_of(kBlanks, prefix.size()));
    }
    return {};
}

namespace http {
namespace {

using Reply = std::function<void(const HttpResponse&)>;

/// How a request gets to its server.
enum class Route { Internet, Mapped, None };

/// Makes the requests on a thread of its own, in the order they were sent, so that a list asked for after a
/// submission already holds it. The callbacks stay on the main thread throughout.
class Courier : public std::enable_shared_from_this<Courier> {
public:
    // The worker is joined next, and would otherwise hold up this thread until the server
    // answered.
    ~Courier() { transfer_.cancel(); }

    void send(HttpRequest request, Route route, Reply reply) {
        replies_.push_back(std::move(reply));
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), route});
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return jobs_.empty(); });
    }

private:
    struct Job {
        HttpRequest request;
        Route route;
    };

    void work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // After a stop this still returns true while jobs remain; the cancelled transfer fails
        // them quickly.
        while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            // Stays valid while unlocked: adding to a deque's end moves no element, and only this
            // thread removes one.
            const Job& job = jobs_.front();
            lock.unlock();
            // Held weakly, so that a response posted before `shutDown` but run after it is
            // dropped.
            scheduler_.post([courier = weak_from_this(), response = perform(job)] {
                if (const auto alive = courier.lock()) alive->deliver(response);
            });
            lock.lock();
            jobs_.pop_front();
            changed_.notify_all();
        }
    }

    HttpResponse perform(const Job& job) {
        if (job.route != Route::None) return transfer_.perform(job.request, job.route == Route::Mapped);
        HttpResponse failure;
        failure.error = "The game is offline";
        return failure;
    }

    void deliver(const HttpResponse& response) {
        // Taken out before the call, as the reply may itself send a request and so change the
        // queue.
        const Reply reply = std::move(replies_.front());
        replies_.pop_front();
        if (reply) reply(response);
    }

    Scheduler& scheduler_ = *Director::getInstance()->getScheduler();
    Transfer transfer_;
    std::deque<Reply> replies_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_; ///< the first is the one under way
    // Declared last, so that it starts after the members it uses exist and is joined before they
    // go.
    std::jthread worker_{[this](std::stop_token stop) { work(stop); }};
};

std::shared_ptr<Courier> courier;
std::map<std::string, std::string> origins;

Route reroute(std::string& url) {
    for (const auto& [from, to] : origins) {
        // The origin must end where a path or query begins, or one ending in ".com" would also
        // match ".community".
        const bool matches = url == from || url.starts_with(from + '/') || url.starts_with(from + '?');
        if (!matches) continue;
        url.replace(0, from.size(), to);
        return to.empty() ? Route::None : Route::Mapped;
    }
    return Route::Internet;
}

std::string withoutFinalSlash(std::string url) { return url.erase(url.find_last_not_of('/') + 1); }

} // namespace

void send(HttpRequest request, Reply callback) {
    if (!courier) courier = std::make_shared<Courier>();
    const Route route = reroute(request.url);
    courier->send(std::move(request), route, std::move(callback));
}

void mapOrigin(std::string from, std::string to) {
    origins[withoutFinalSlash(std::move(from))] = withoutFinalSlash(std::move(to));
}

void waitUntilIdle() {
    if (courier) courier->waitUntilIdle();
}

void shutDown() { courier.reset(); }

} // namespace http
} // namespace engine
