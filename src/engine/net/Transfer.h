#pragma once

#include <atomic>

#include "engine/net/HttpClient.h"

namespace engine::http {

/// Makes requests one after another on the calling thread, keeping connections open between them.
class Transfer {
public:
    Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    HttpResponse perform(const HttpRequest& request, bool bypassesProxy);
    /// Makes the request under way, and any later one, fail at once. Any thread may call it.
    void cancel();

private:
    /// The result code of the request.
    int run(void* request);

    void* connections_;
    std::atomic<bool> cancelled_ = false;
};

} // namespace engine::http
