#include "engine/platform/FileUtils.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::string asFolder(const std::string& path) { return (fs::absolute(path) / "").lexically_normal(); }

/// The two folders, set by the host and read by any thread. A loader may still be resolving a path when they change,
/// or while the program's statics are destroyed at exit, so they are never destroyed.
struct Folders {
    std::mutex mutex;
    std::string assets = asFolder(".");
    std::string writable = asFolder(".");
};

Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

std::string readFolder(const std::string Folders::*folder) {
    const std::lock_guard lock(folders().mutex);
    return folders().*folder;
}

void setFolder(std::string Folders::*folder, const std::string& path) {
    std::string normal = asFolder(path);
    const std::lock_guard lock(folders().mutex);
    folders().*folder = std::move(normal);
}

} // namespace

void setAssetsPath(const std::string& folder) { setFolder(&Folders::assets, folder); }
void setWritablePath(const std::string& folder) { setFolder(&Folders::writable, folder); }
std::string getWritablePath() { return readFolder(&Folders::writable); }

std::string fullPath(const std::string& path) {
    return path.starts_with('/') ? path : readFolder(&Folders::assets) + path;
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fullPath(path), error);
}

std::optional<std::string> read(const std::string& path) {
    const std::string full = fullPath(path);
    std::error_code error;
    const auto size = fs::file_size(full, error);
    const File file(error ? nullptr : std::fopen(full.c_str(), "rbe"));
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, const std::string& draftPath) {
    const std::string full = fullPath(path);
    const std::string draft = draftOf(path, draftPath);
    const auto replace = [&] {
        // As a write cut short may leave it. One that may not be written, or a link whose target would take the
        // bytes, would stop or misdirect the write; unlink leaves a folder be.
        unlink(draft.c_str());
        if (writeInPlace(draft, bytes) && std::rename(draft.c_str(), full.c_str()) == 0) return true;
        const int reason = errno;
        unlink(draft.c_str());
        errno = reason;
        return false;
    };
    if (replace()) return true;
    // A folder at either name would stop every write of the file.
    const bool movedDraft = moveAsideAFolder(draft);
    const bool movedFile = moveAsideAFolder(full);
    return (movedDraft || movedFile) && replace();
}

std::string draftOf(const std::string& path, const std::string& draftPath) {
    return draftPath.empty() ? fullPath(path) + ".part" : fullPath(draftPath);
}

std::string inTheWayOf(const std::string& path, const std::string& draftPath) {
    for (const std::string& name : {draftOf(path, draftPath), fullPath(path)}) {
        std::error_code error;
        const auto status = fs::symlink_status(name, error);
        if (!error && fs::is_directory(status)) return name;
    }
    return {};
}

bool writeInPlace(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(fullPath(path).c_str(), "wbe"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fullPath(folder), error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string freeNameBeside(const std::string& path, const std::string& suffix) {
    std::string name = path + suffix;
    std::error_code error;
    for (int number = 2; fs::exists(fs::symlink_status(fullPath(name), error)); ++number)
        name = path + suffix + std::to_string(number);
    return name;
}

bool moveAsideAFolder(const std::string& path) {
    const int reason = errno;
    std::error_code error;
    // A link, be it to a folder, stops no write: the rename takes its place, and a link at the draft's name is deleted.
    const auto status = fs::symlink_status(fullPath(path), error);
    if (error || !fs::is_directory(status)) {
        errno = reason;
        return false;
    }
    const std::string aside = freeNameBeside(path, ".damaged");
    fs::rename(fullPath(path), fullPath(aside), error);
    if (error) {
        log("%s is a folder and cannot be set aside: %s", path.c_str(), error.message().c_str());
        errno = error.value();
        return false;
    }
    log("%s was a folder and is set aside as %s", path.c_str(), aside.c_str());
    return true;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

} // namespace engine::files
