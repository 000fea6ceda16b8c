#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "framework/Format.h"
#include "framework/Json.h"
#include "framework/StringUtil.h"

/// What came of a request to the game server.
struct ServerReply {
    /// False after a network error, which has been logged; the rest is empty then.
    bool arrived = false;
    std::string body;
    json::Value root;
    /// The answer's status code; 0 when none came.
    int code = 0;
    /// The answer came with a Retry-After header.
    bool asksToWait = false;

    /// The server has answered that it will never take the request, as sent. An answer that says to try later (a
    /// time-out, too early, too many, or any with Retry-After) is not one: the request may be sent again.
    bool isRefusal() const { return isFinalRefusal(code, asksToWait); }

    static bool isFinalRefusal(int code, bool asksToWait);
    /// Whether an answer asks to be sent again later.
    static bool asksToWaitIn(const engine::HttpResponse& response);
};

/// One request to the game server. Its address and body are printf templates, and every text that goes into one is
/// percent-encoded. `name` opens its log lines, and `urlKey` names the tunable that holds its address.
class ServerRequest {
public:
    using Text = const std::string&;

    /// How long the game waits for any of its servers to take a connection.
    static constexpr int kConnectTimeoutSeconds = 20;

    template <class... Args>
    static ServerRequest get(Text name, Text urlKey, const Args&... values) {
        return {name, {.url = corvane::format(addressOf(urlKey), encode(values)...)}};
    }
    /// A body too long for the formatter makes the request fail.
    template <class... Args>
    static ServerRequest post(Text name, Text urlKey, Text bodyPattern, const Args&... values) {
        return {name, {.url = addressOf(urlKey), .body = corvane::format(bodyPattern, encode(values)...)}};
    }

    /// A new id for a report that may reach the server more than once, so that it counts once: 32 hexadecimal digits,
    /// from the system's source of randomness.
    static std::string makeReportId();

    void setTimeouts(int connectSeconds, int readSeconds);
    /// Keeps a credential that the address or the body carries out of the log: `forLog` masks it.
    void conceal(Text secret);
    std::string forLog(std::string text) const;

    Text getName() const { return name_; }
    Text getUrl() const { return request_.url; }
    std::string getBody() const { return request_.body.value_or(""); }

    /// The handler is called once, in a later frame. A GET logs its address.
    void send(std::function<void(const ServerReply&)> handler) const;

private:
    ServerRequest(Text name, engine::HttpRequest request);

    static std::string addressOf(Text urlKey);
    static std::string encode(Text text) { return strutil::UrlEncode(text); }
    static int encode(int number) { return number; }

    std::string name_;
    engine::HttpRequest request_;
    std::vector<std::string> secrets_;
};

/// A credential as a log line may show it: only its last few characters.
std::string maskSecret(const std::string& secret);

/// Replaces the records with those of a JSON array. False, and no change, for any other value.
template <class Record>
bool parseRecords(const json::Value& list, std::vector<Record>& records) {
    if (!list.isArray()) return false;
    records.clear();
    for (const json::Value& item : list.items()) records.emplace_back().parse(item);
    return true;
}
