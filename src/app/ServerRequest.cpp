#include "app/ServerRequest.h"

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

} // namespace

ServerRequest::ServerRequest(Text name, HttpRequest request) : name_(name), request_(std::move(request)) {
    request_.connectTimeoutSeconds = kConnectTimeoutSeconds;
}

void ServerRequest::setTimeouts(int connectSeconds, int readSeconds) {
    request_.connectTimeoutSeconds = connectSeconds;
    request_.readTimeoutSeconds = readSeconds;
}

void ServerRequest::send(std::function<void(const ServerReply&)> handler) const {
    auto onResponse = [name = name_, handler = std::move(handler)](const HttpResponse& response) {
        if (response.succeeded) return handler({true, response.body, json::parse(response.body)});
        cvlog("%s, network error %ld", name, response.code);
        handler({});
    };
    if (!request_.body) cvlog("%s, url = %s", name_, request_.url);
    if (getBody().size() >= kCutLength) {
        return Director::getInstance()->getScheduler()->post([onResponse] { onResponse({}); });
    }
    http::send(request_, std::move(onResponse));
}

std::string ServerRequest::addressOf(Text urlKey) {
    return BuildConfig::getInstance()->getFinalRequestUrl(GlobalConfig::getInstance()->getValue(urlKey));
}
