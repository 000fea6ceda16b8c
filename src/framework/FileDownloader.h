#pragma once

#include <functional>
#include <string>

#include "framework/Singleton.h"

namespace corvane {

/// Fetches files into the writable folder. A download replaces the file only once it is whole and, where a digest is
/// given, matches it. Callers learn the outcome from the file alone.
class FileDownloader : public Singleton<FileDownloader> {
public:
    void downloadImage(const std::string& url, const std::string& path, const std::string& md5 = {});
    void downloadFile(const std::string& url, const std::string& path, const std::string& md5 = {});
    /// Gets the digest of a body that did not match the one it was to have.
    using Rejection = std::function<void(const std::string& digest)>;

    /// Fetches the file only if the server says that it changed since it was last taken.
    void downloadFileWith304Check(const std::string& url, const std::string& path, const std::string& md5 = {},
                                  Rejection onRejected = {});
    /// Makes the next conditional download of the address a full one.
    void forgetLastModified(const std::string& url);
};

} // namespace corvane
