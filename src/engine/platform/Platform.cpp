/*
 * Answers for the clock, the seed, the message box and the machine's id, with the host's
 * replacement wherever one is set. It also keeps small files: `keepFile` records the bytes in
 * memory before it writes them and drops them once they are on the disk, `writeKeptFiles` tries
 * the rest again, and `readKeptFile` prefers what is held. The settings are one such file, read
 * and rewritten whole at each change.
 */
#include "engine/platform/Platform.h"

#include <tinyxml2.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::platform {
namespace {

std::function<std::int64_t()> hostClock;
// Optional, so that the host can fix a seed of 0 too.
std::optional<std::uint32_t> hostSeed;
std::atomic<bool> loadingInStep = false;
std::function<void(const std::string&, const std::string&)> hostMessageBox;
std::optional<std::string> hostMachineId;

/// The kept files that are not yet on the disk, by path. The save's writer reads them from its own thread.
struct HeldFiles {
    std::mutex mutex;
    std::map<std::string, std::string> bytes;
    /// One of them that its folder would take, were its name free.
    std::string blocked;
};

/// Never destroyed, as a save may still be written while the program's statics are.
HeldFiles& held() {
    static auto* instance = new HeldFiles;
    return *instance;
}

using Settings = std::map<std::string, std::string>;

/// True when the disk or the folder as a whole refuses writes, rather than this one name.
bool refusedByTheFolder(const std::string& path, int reason) {
    // These reasons would meet any other name in the folder as well. For the rest, such as EACCES,
    // the folder itself is asked: creating and renaming files in it takes both write and search
    // permission.
    switch (reason) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EROFS:
        case EIO:
        case ENOENT:
        case ENOTDIR: return true;
        default: return access(files::folderOf(path).c_str(), W_OK | X_OK) != 0;
    }
}

std::string settingsPath() { return files::getWritablePath() + "settings.xml"; }

Settings readSettings() {
    tinyxml2::XMLDocument document;
    document.Parse(readKeptFile(settingsPath()).value_or("").c_str());
    Settings settings;
    const auto* root = document.RootElement();
    // A missing file has no root and gives no settings. An item lacking either attribute is
    // skipped, and the last of two equal keys wins.
    for (auto* item = root ? root->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (key && value) settings[key] = value;
    }
    return settings;
}

void writeSettings(const Settings& settings) {
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("settings");
    for (const auto& [key, value] : settings) {
        printer.OpenElement("setting");
        printer.PushAttribute("key", key.c_str());
        printer.PushAttribute("value", value.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    // After a failure the new settings are still held in memory, so `getSetting` already sees
    // them.
    if (!keepFile(settingsPath(), printer.CStr())) log("cannot write %s yet", settingsPath().c_str());
}

// True for empty text, so the caller checks the length as well. The bytes are taken as unsigned
// because `isxdigit` is undefined for negative values.
bool isHexadecimal(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

} // namespace

std::int64_t wallClockMicroseconds() {
    using namespace std::chrono;
    return hostClock ? hostClock() : duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<std::int64_t()> microseconds) { hostClock = std::move(microseconds); }

// Follows a clock set by the host: 5,000,000 microseconds give the seed 5. The cast keeps the low
// 32 bits.
std::uint32_t randomSeed() { return hostSeed ? *hostSeed : static_cast<std::uint32_t>(wallClockSeconds()); }
void setRandomSeed(std::uint32_t seed) { hostSeed = seed; }

bool loadsInStep() { return loadingInStep; }
void setLoadsInStep(bool inStep) { loadingInStep = inStep; }

void showMessageBox(const std::string& text, const std::string& title) {
    log("message box: %s: %s", title.c_str(), text.c_str());
    if (hostMessageBox) hostMessageBox(text, title);
}

void setMessageBox(std::function<void(const std::string&, const std::string&)> show) {
    hostMessageBox = std::move(show);
}

std::string machineId() {
    if (hostMachineId) return *hostMachineId;
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const std::string text = files::read(path).value_or("");
        // Without a line break `find` gives npos and the whole text is taken. The view points into
        // `text`, so it is copied on return.
        const std::string_view id = std::string_view(text).substr(0, text.find('\n'));
        if (id.size() == 32 && isHexadecimal(id)) return std::string(id);
    }
    return {};
}

void setMachineId(std::optional<std::string> id) { hostMachineId = std::move(id); }

bool keepFile(const std::string& path, const std::string& bytes) {
    // Held during the disk write as well, so that two threads cannot write the same draft at once.
    const std::lock_guard lock(held().mutex);
    // Replaces older held bytes, so a later retry cannot bring back an outdated version.
    held().bytes[path] = bytes;
    if (!files::write(path, bytes)) return false;
    held().bytes.erase(path);
    return true;
}

// Tries every held file even after a failure. If the first fails with ENOSPC and the second only
// because of its name, `errno` ends as ENOSPC and `blocked` names the second.
bool writeKeptFiles() {
    const std::lock_guard lock(held().mutex);
    int reason = 0;
    held().blocked.clear();
    for (auto file = held().bytes.begin(); file != held().bytes.end();) {
        if (files::write(file->first, file->second)) {
            file = held().bytes.erase(file);
            continue;
        }
        // A reason of 0 would read as success below, so a failure that left no `errno` counts as
        // EIO.
        const int error = errno != 0 ? errno : EIO;
        if (reason == 0) reason = error;
        if (held().blocked.empty() && !refusedByTheFolder(file->first, error)) {
            // What stands in the way, be it the file's draft, is what the player can move.
            const std::string inTheWay = files::inTheWayOf(file->first);
            held().blocked = inTheWay.empty() ? file->first : inTheWay;
        }
        ++file;
    }
    // Set last, since later writes and the check of the folder may change `errno`.
    errno = reason;
    return reason == 0;
}

std::optional<std::string> readKeptFile(const std::string& path) {
    {
        // The held bytes are newer than the disk's, so they come first. The lock ends with this
        // block and does not cover the read from the disk.
        const std::lock_guard lock(held().mutex);
        if (const auto file = held().bytes.find(path); file != held().bytes.end()) return file->second;
    }
    return files::read(path);
}

std::string blockedKeptFile() {
    const std::lock_guard lock(held().mutex);
    return held().blocked;
}

void forgetKeptFiles() {
    const std::lock_guard lock(held().mutex);
    held().bytes.clear();
    held().blocked.clear();
}

std::string getSetting(const std::string& key, const std::string& fallback) {
    const Settings settings = readSettings();
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second;
}

void setSetting(const std::string& key, const std::string& value) {
    // Includes changes still held in memory, so a setting that has not reached the disk is carried
    // into the next write.
    Settings settings = readSettings();
    settings[key] = value;
    writeSettings(settings);
}

} // namespace engine::platform
