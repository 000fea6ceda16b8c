/*
 * Runs the game in a forked child process and judges it from the parent by its exit status. The
 * child serves pages_ on a local port, launches the game, settles, plays the test's part and
 * leaves through kill. Memory changed in the child is lost to the parent, so runs share only what
 * is on disk.
 */
#include "Launches.h"

#include <httplib.h>
#include <sys/wait.h>

#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "support/Frames.h"

using namespace engine;

Launches::Launches() {
    files::setAssetsPath(ASSETS_FOLDER);
    platform::setLoadsInStep(true);
    java_->answers = {{"getAndroidId", "device"}, {"getLocale", "us"}, {"getVersionName", "1.0.0"}};
}

void Launches::run(const std::function<void()>& play) {
    // Output still buffered here would be copied by the fork and written twice.
    std::fflush(nullptr);
    if (const pid_t child = fork(); child != 0) {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << "the run failed";
        return;
    }

    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const auto page = pages_.find(request.path);
        if (page == pages_.end()) {
            response.status = 404;
        } else if (request.get_header_value("If-Modified-Since") == page->second.lastModified) {
            response.status = 304;
        } else {
            response.set_header("Last-Modified", page->second.lastModified);
            response.body = page->second.body;
            const std::lock_guard lock(servedMutex_);
            ++served_[request.path];
        }
    };
    httplib::Server server;
    server.Get(".*", answer).Post(".*", answer);
    http::mapOrigin("http://game.fenbrook.invalid",
                    "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    // The thread refers to the server on this stack, which works because kill leaves the process
    // without unwinding it.
    std::thread([&] { server.listen_after_bind(); }).detach();

    try {
        app_.applicationDidFinishLaunching(channel_);
        settle();
        play();
        AppDelegate::end();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // A child that returned from here would go on to run the remaining tests.
    kill();
}

int Launches::timesServed(const std::string& path) {
    const std::lock_guard lock(servedMutex_);
    return served_[path];
}

void Launches::settle() {
    // An answer may lead a frame to send further requests, hence the rounds.
    for (int i = 0; i < 12; ++i) {
        http::waitUntilIdle();
        runFrames();
    }
}

void Launches::kill() {
    std::fflush(nullptr);
    _exit(HasFailure() ? 1 : 0);
}
