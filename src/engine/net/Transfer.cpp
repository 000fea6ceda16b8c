/*
 * Carries out a request with an easy handle of its own inside one lasting multi handle, which
 * holds the open connections. `perform` sets the handle up, `run` drives it to its end, and the
 * result code and the HTTP status together become the response. The multi interface is what lets
 * `cancel` interrupt a wait from another thread.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include <memory>

namespace engine::http {
namespace {

// 134,217,728 bytes. It bounds the headers too, since `appendHeader` stores through `appendBody`.
constexpr std::size_t kLargestAnswer = 128 << 20;
constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kNotModified = 304;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::size_t appendBody(char* data, std::size_t, std::size_t size, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end the transfer with a write error.
    if (text.size() + size > kLargestAnswer) return 0;
    text.append(data, size);
    return size;
}

/// Only the last answer's headers are kept, and not those of the redirections that led to it.
std::size_t appendHeader(char* data, std::size_t count, std::size_t size, void* target) {
    if (std::string_view(data, size).starts_with("HTTP/")) static_cast<std::string*>(target)->clear();
    return appendBody(data, count, size, target);
}

HeaderList makeHeaderList(const std::vector<std::string>& lines) {
    // A name without a value removes the header curl may add to larger POSTs, which would make it
    // wait for the server's consent before sending the body.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& line : lines) list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

void describe(CURL* handle, const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps curl's timeouts from using signals, which do not suit a program with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{request.connectTimeoutSeconds});
    // Under 1 byte a second for the whole read timeout ends the request, so a long download that
    // keeps moving is not cut off.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{request.readTimeoutSeconds});
    if (!request.body) return;
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    // Curl does not copy these bytes, so the request must outlive the transfer. The size given
    // above lets them contain zeros.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
}

} // namespace

Transfer::Transfer() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    connections_ = curl_multi_init();
}

Transfer::~Transfer() {
    curl_multi_cleanup(connections_);
    curl_global_cleanup();
}

HttpResponse Transfer::perform(const HttpRequest& request, bool bypassesProxy) {
    HttpResponse response;
    // Declared before the handle and so freed after it, as curl only keeps a pointer to the list.
    const HeaderList headers = makeHeaderList(request.headers);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    describe(handle.get(), request);
    if (bypassesProxy) curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(handle.get(), CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(handle.get(), CURLOPT_HEADERDATA, &response.headers);

    const auto result = static_cast<CURLcode>(run(handle.get()));
    long code = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &code);
    response.code = static_cast<int>(code);
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (code / 100 != 2 && code != kNotModified) {
        response.error = "The server answered " + std::to_string(code);
    }
    response.succeeded = response.error.empty();
    return response;
}

void Transfer::cancel() {
    // Set before the wake-up, so that the woken loop sees it. It is not reset, which is why later
    // requests fail too.
    cancelled_ = true;
    curl_multi_wakeup(connections_);
}

int Transfer::run(void* request) {
    constexpr int kLongestWaitMs = 1000;
    curl_multi_add_handle(connections_, request);
    int running = 1;
    while (!cancelled_ && curl_multi_perform(connections_, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(connections_, nullptr, 0, kLongestWaitMs, nullptr);
    }
    int messagesLeft = 0;
    const CURLMsg* message = curl_multi_info_read(connections_, &messagesLeft);
    // Only one request is added at a time, so a message can only be its own. There is none when
    // the loop was left early, as by `cancel`.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(connections_, request);
    return result;
}

} // namespace engine::http
