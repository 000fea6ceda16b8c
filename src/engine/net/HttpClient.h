#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    /// Whole lines, such as "Accept: text/xml".
    std::vector<std::string> headers;
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
};

struct HttpResponse {
    /// A 2xx or 304 answer arrived whole.
    bool succeeded = false;
    int code = 0;
    std::string body;
    /// As they came, one to a line.
    std::string headers;
    std::string error;

    /// The value of a header, trimmed; empty if there is none.
    std::string header(const std::string& name) const;
};

/// Requests over http and https, made in the background.
namespace http {

/// The callback comes on the main thread, in a later frame.
void send(HttpRequest request, std::function<void(const HttpResponse&)> callback);

/// For the host: sends what is meant for the origin `from` to `to` instead, past any proxy.
/// With an empty `to`, such requests fail at once.
void mapOrigin(std::string from, std::string to);
/// Waits until every request has its answer queued for the next frame.
void waitUntilIdle();
/// Gives up all requests; their callbacks never come.
void shutDown();

} // namespace http
} // namespace engine
