/*
 * Exercises the HTTP client against a real server on a free local port. The fixture starts the
 * server and maps a made-up origin to it; ask() then sends a request, waits until the client is
 * idle and runs frames, as answers are delivered only there. The tests cover headers, redirects,
 * timeouts, being offline, the order of answers and shutting down.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/net/HttpClient.h"
#include "support/Frames.h"

using namespace engine;
using namespace testing;

namespace {

// Names under .invalid never resolve, so a request can only arrive through the mapping.
constexpr char kOrigin[] = "http://game.invalid";

class Http : public Test {
protected:
    Http() {
        using httplib::Request, httplib::Response;
        server_.Get("/page", [](const Request& request, Response& response) {
            // Sent in lower case and with a second colon in its value, to show that header()
            // ignores case and splits at the first colon only.
            response.set_header("last-modified", "Monday, 10:00");
            if (request.get_header_value("If-Modified-Since") == "Monday")
                response.status = 304;
            else
                response.body = "page " + request.get_param_value("id");
        });
        server_.Post("/echo", [](const Request& request, Response& response) { response.body = request.body; });
        server_.Get("/moved", [](const Request& request, Response& response) {
            // Belongs to the redirect itself; a test that reads "never" got the wrong answer's
            // headers.
            response.set_header("Last-Modified", "never");
            response.set_redirect(request.get_param_value("to"));
        });
        server_.Get("/stall", [this](const Request&, Response&) {
            // A promise can be set only once, so a test may reach this path only once.
            stalling_.set_value();
            released_.get_future().wait();
        });
        http::mapOrigin(kOrigin, "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/");
        listening_ = std::async(std::launch::async, [this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    // The order matters: the client gives up its requests, then the stalled handler is released,
    // and only then can the server stop without waiting for it.
    ~Http() override {
        http::shutDown();
        released_.set_value();
        server_.stop();
    }

    static HttpRequest get(const std::string& path) { return {kOrigin + path}; }

    static HttpResponse ask(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http::send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        http::waitUntilIdle();
        // The callback writes to a local variable, so it must run before ask() returns; value()
        // throws if it did not.
        EXPECT_FALSE(answer) << "the answer came outside a frame";
        runFrames();
        return answer.value();
    }

    httplib::Server server_;
    std::promise<void> stalling_, released_;
    // Declared last and so destroyed first: its destructor waits for the listening thread while
    // the server and the promises still exist.
    std::future<void> listening_;
};

TEST_F(Http, GetsAndPostsPastAnyProxy) {
    // Nothing is expected to listen on port 1, and no_proxy exempts no host, so a client that
    // heeded these variables would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "", 1);
    const HttpResponse page = ask(get("/page?id=7"));
    EXPECT_THAT(page, FieldsAre(true, 200, "page 7", StartsWith("HTTP/1.1 200"), ""));
    EXPECT_EQ(page.header("Last-Modified"), "Monday, 10:00");
    EXPECT_EQ(page.header("Last"), "");

    // The length is given because the zero byte would otherwise end the text after "a".
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(ask({kOrigin + std::string("/echo"), bytes}).body, bytes);
}

TEST_F(Http, NotModifiedIsASuccessAndNotFoundIsNot) {
    HttpRequest conditional = get("/page");
    conditional.headers = {"If-Modified-Since:Monday"};
    EXPECT_THAT(ask(conditional), FieldsAre(true, 304, "", _, ""));
    EXPECT_THAT(ask(get("/absent")), FieldsAre(false, 404, _, _, Not("")));
}

TEST_F(Http, SpeaksOnlyHttpAlsoWhenRedirected) {
    EXPECT_EQ(ask(get("/moved?to=/page")).header("Last-Modified"), "Monday, 10:00");
    EXPECT_THAT(ask({"file:///proc/version"}), FieldsAre(false, _, "", _, _));
    EXPECT_THAT(ask(get("/moved?to=file:///proc/version")), FieldsAre(false, _, "", _, _));
}

TEST_F(Http, OfflineRequestsFail) {
    // An empty target marks the origin as offline.
    http::mapOrigin(kOrigin, "");
    EXPECT_THAT(ask(get("/page")), FieldsAre(false, 0, "", "", HasSubstr("offline")));
}

TEST_F(Http, SilentServerTimesOut) {
    HttpRequest request = get("/stall");
    request.readTimeoutSeconds = 1;
    EXPECT_THAT(ask(request).error, HasSubstr("Timeout"));
}

TEST_F(Http, AnswersKeepTheirOrder) {
    std::string bodies;
    for (const char* id : {"1", "2", "3"}) {
        http::send(get(std::string("/page?id=") + id), [&](const HttpResponse& response) { bodies += response.body; });
    }
    // All three requests are under way before any answer is delivered.
    http::waitUntilIdle();
    runFrames();
    EXPECT_EQ(bodies, "page 1page 2page 3");
}

TEST_F(Http, ShuttingDownGivesUpAStalledRequestAndQueuedAnswers) {
    for (const char* path : {"/page", "/stall", "/page"}) http::send(get(path), [](const auto&) { ADD_FAILURE(); });
    // Makes sure the shutdown comes in the middle of a request, with one sent before it and one
    // after.
    stalling_.get_future().wait();
    http::shutDown();
    runFrames(2);
}

} // namespace
