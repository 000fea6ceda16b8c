#pragma once

#include <gmock/gmock.h>

#include <list>
#include <mutex>

#include "drive/Session.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "support/Servers.h"

/// The real game with a nickname that needs escaping, on a real server that other players can call too.
class OnlineTest : public testing::Test {
protected:
    static constexpr char kNickname[] = "a&b=%s+";

    OnlineTest() {
        KslPrefs::setEndlessPlayerName(kNickname);
        session_.wait(1.1f);
    }

    /// Lets the requests under way be answered, and those that they lead to.
    void settle() { session_.wait(0.1f); }

    /// Each holds for the requests that are sent from now on.
    void goOffline() { useServer(""); }
    void answerWith(const std::string& body, int status = 200, const std::string& retryAfter = "") {
        useServer(canned_.emplace_back(body, status, retryAfter).url());
    }
    void goOnline() { useServer(server_.url()); }

    /// Notes each of these notifications in `heard_` from now on.
    void listenTo(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            subscriptions_.push_back(engine::subscribe(name, [this, name] { heard_.push_back(name); }));
        }
    }

    /// The log lines written while `act` ran and the requests that it sent were answered.
    std::vector<std::string> logOf(const std::function<void()>& act) {
        std::mutex mutex;
        std::vector<std::string> lines;
        corvane::setCVLogCallback([&](const char* line) {
            const std::lock_guard lock(mutex);
            lines.emplace_back(line);
        });
        act();
        settle();
        corvane::setCVLogCallback(nullptr);
        return lines;
    }

    TestServer server_{engine::platform::wallClockSeconds};
    Session session_{{.host = {.display = HostOptions::Display::None,
                               .size = {960, 576},
                               .locale = "us",
                               .serverUrl = server_.url()},
                      .profile = "veteran"}};
    std::vector<std::string> heard_;

    /// Sends what is meant for the game's server to that address.
    static void useServer(const std::string& url) { engine::http::mapOrigin("http://game.fenbrook.invalid", url); }

private:
    /// Each stays up for the requests that were sent to it.
    std::list<CannedServer> canned_;
    std::list<engine::Subscription> subscriptions_;
};
