/*
 * Downloads files over HTTP and swaps each into place once its body passes the checks. A
 * `Download` holds all that one request needs and travels with it into the response handler, so
 * the singleton keeps no state about requests. Plain downloads go straight to `store`; conditional
 * ones also keep the server's Last-Modified text in `CVUserDefault`, under a key made from the
 * address.
 */
#include "framework/FileDownloader.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "framework/Base64.h"
#include "framework/CVUserDefault.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/MD5.h"

using namespace engine;

namespace corvane {
namespace {

constexpr int kConnectTimeoutSeconds = 20;
constexpr int kNotModified = 304;

std::string lastModifiedKey(const std::string& url) { return Base64::encode(url); }

/// One file on its way.
struct Download {
    const char* logName;
    std::string url;
    std::string path;
    std::string md5;
    FileDownloader::Rejection onRejected;

    bool isValid() const { return !url.empty() && !path.empty(); }

    void start() const {
        if (!isValid()) return;
        cvlog("%s url = %s, filePath = %s", logName, url, path);
        send({}, &Download::onDownloadResponse);
    }

    /// The handler gets only an answer that has arrived whole.
    void send(std::vector<std::string> headers, void (Download::*handler)(const HttpResponse&) const) const {
        // The handler takes a copy of the whole `Download`, because the original is a local or
        // temporary object that may be gone when the answer comes. On a network error the file is
        // left as it was.
        http::send({.url = url, .headers = std::move(headers), .connectTimeoutSeconds = kConnectTimeoutSeconds},
                   [*this, handler](const HttpResponse& response) {
                       if (!response.succeeded) return cvlog("%s,network error %ld", logName, response.code);
                       (this->*handler)(response);
                   });
    }

    void onDownloadResponse(const HttpResponse& response) const { store(response.body); }

    // An answer is stored only if it has a body and a Last-Modified header that differs from the
    // saved one; otherwise both the file and the saved text stay.
    void onDownloadWith304Response(const HttpResponse& response) const {
        if (response.code == kNotModified)
            return cvlog("FileDownloader::downloadFile %s,response 304, do nothing.", url);
        if (response.body.empty()) return;
        cvlog("FileDownloader::downloadFileWith304Check header : \n%s", response.headers);
        const std::string lastModified = response.header("Last-Modified");
        if (lastModified.empty()) return;
        cvlog("FileDownloader::downloadFileWith304Check lastModifiedKey -> %s", lastModified);

        const std::string key = lastModifiedKey(url);
        // The saved text is read afresh, so of two overlapping downloads with the same date the
        // second writes nothing once the first has stored. It is updated only after the file is in
        // place: saved earlier, it would let the server answer 304 to the next request although
        // the new body was never stored.
        if (lastModified != CVUserDefault::getStringForKey(key) && store(response.body)) {
            CVUserDefault::setStringForKey(key, lastModified);
        }
    }

    // True only when the new file is in place. An empty `md5` skips the check; otherwise the
    // comparison is by exact text, so the digest must be spelled as `MD5String` spells it. An
    // empty body fails in `replaceFile` and leaves the old file.
    bool store(const std::string& body) const {
        if (!md5.empty() && MD5String(body) != md5) {
            cvlog("%s success, but md5 not match, return", logName);
            const std::string digest = MD5String(body);
            engine::log("The download of %s fails its check (its digest is %s, not %s), and is dropped", url.c_str(),
                        digest.c_str(), md5.c_str());
            if (onRejected) onRejected(digest);
            return false;
        }
        if (!FileUtil::replaceFile(path, path + "_temp", body)) return false;
        cvlog("%s success, filePath = %s", logName, path);
        return true;
    }
};

constexpr char kImageLogName[] = "FileDownloader::downloadImage";
constexpr char kFileLogName[] = "FileDownloader::downloadFile";

} // namespace

void FileDownloader::downloadImage(const std::string& url, const std::string& path, const std::string& md5) {
    Download{kImageLogName, url, path, md5}.start();
}

void FileDownloader::downloadFile(const std::string& url, const std::string& path, const std::string& md5) {
    Download{kFileLogName, url, path, md5}.start();
}

// The condition rests on the saved date alone, not on whether the file still exists. After
// deleting the file, call `forgetLastModified`, or a 304 will leave it missing.
void FileDownloader::downloadFileWith304Check(const std::string& url, const std::string& path, const std::string& md5,
                                              Rejection onRejected) {
    const Download download{kFileLogName, url, path, md5, std::move(onRejected)};
    if (!download.isValid()) return;
    cvlog("FileDownloader::downloadFileWith304Check url = %s, filePath = %s", url, path);
    const std::string lastModified = CVUserDefault::getStringForKey(lastModifiedKey(url));
    cvlog("FileDownloader::downloadFileWith304Check lastModified = %s", lastModified);
    // The date goes back as the very text the server sent, so nothing here parses it.
    download.send({"If-Modified-Since:" + lastModified}, &Download::onDownloadWith304Response);
}

void FileDownloader::forgetLastModified(const std::string& url) {
    CVUserDefault::setStringForKey(lastModifiedKey(url), "");
}

} // namespace corvane
