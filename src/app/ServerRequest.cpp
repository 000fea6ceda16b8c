/*
 * Builds requests to the game server, sends them and turns each response into a ServerReply. The
 * address is looked up in GlobalConfig by key and completed by BuildConfig when the request is
 * made. Credentials given to conceal are kept with the request and masked by forLog, so conceal
 * has to be called before send for the logged address to be covered.
 */
#include "app/ServerRequest.h"

#include <random>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/Log.h"

using namespace corvane;
using namespace engine;

namespace {

/// The length of a text that the formatter has cut.
constexpr std::size_t kCutLength = 32766;
/// What a masked credential still shows of itself.
constexpr std::size_t kShownOfSecret = 4;

// An empty search text would match at every position, hence the early return. The search resumes
// behind each replacement, so a replacement that contains the searched text cannot loop for ever.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

constexpr int kTimedOut = 408;
constexpr int kTooEarly = 425;
constexpr int kTooMany = 429;

} // namespace

std::string ServerRequest::makeReportId() {
    std::random_device source;
    std::string id;
    for (int word = 0; word < 4; ++word) id += corvane::format("%08x", static_cast<unsigned>(source()));
    return id;
}

bool ServerReply::isFinalRefusal(int code, bool asksToWait) {
    // These codes lie between 400 and 499, so they must be ruled out before the range test. 404 is
    // final, but 429, 500 and a 404 with Retry-After are not.
    if (asksToWait || code == kTimedOut || code == kTooEarly || code == kTooMany) return false;
    return code >= 400 && code < 500;
}

bool ServerReply::asksToWaitIn(const HttpResponse& response) { return !response.header("Retry-After").empty(); }

ServerRequest::ServerRequest(Text name, HttpRequest request) : name_(name), request_(std::move(request)) {
    request_.connectTimeoutSeconds = kConnectTimeoutSeconds;
}

void ServerRequest::setTimeouts(int connectSeconds, int readSeconds) {
    request_.connectTimeoutSeconds = connectSeconds;
    request_.readTimeoutSeconds = readSeconds;
}

void ServerRequest::conceal(Text secret) {
    if (!secret.empty()) secrets_.push_back(secret);
}

std::string ServerRequest::forLog(std::string text) const {
    for (const std::string& secret : secrets_) {
        const std::string masked = maskSecret(secret);
        // An address carries the percent-encoded form, which can differ from the secret itself:
        // "a/b" appears as "a%2Fb". Both forms are therefore replaced.
        replaceAll(text, encode(secret), masked);
        replaceAll(text, secret, masked);
    }
    return text;
}

void ServerRequest::send(std::function<void(const ServerReply&)> handler) const {
    // The name and the handler are held by value, because the response may come after this request
    // object is gone.
    auto onResponse = [name = name_, handler = std::move(handler)](const HttpResponse& response) {
        const bool asksToWait = ServerReply::asksToWaitIn(response);
        if (response.succeeded)
            return handler({true, response.body, json::parse(response.body), response.code, asksToWait});
        cvlog("%s, network error %ld", name, response.code);
        handler({.code = response.code, .asksToWait = asksToWait});
    };
    if (!request_.body) cvlog("%s, url = %s", name_, forLog(request_.url));
    // A body this long counts as cut and is not sent. The failure is posted to the scheduler, so
    // the handler still runs later and not inside send.
    if (getBody().size() >= kCutLength) {
        return Director::getInstance()->getScheduler()->post([onResponse] { onResponse({}); });
    }
    http::send(request_, std::move(onResponse));
}

std::string ServerRequest::addressOf(Text urlKey) {
    return BuildConfig::getInstance()->getFinalRequestUrl(GlobalConfig::getInstance()->getValue(urlKey));
}

std::string maskSecret(const std::string& secret) {
    // A secret of up to eight characters is masked whole, since four shown would be half of it or
    // more. "abcdefghi" becomes "*****fghi".
    const std::size_t shown = secret.size() > 2 * kShownOfSecret ? kShownOfSecret : 0;
    return std::string(secret.size() - shown, '*') + secret.substr(secret.size() - shown);
}
