/*
 * Loads the game's files, preferring a downloaded copy of a data table to the packaged one, and
 * deciphers and checks the bytes on request. A download that fails is set aside, the other
 * downloads are withdrawn, a listener is told, and the packaged file is read instead. A packaged
 * table that fails is recorded, for `getDamagedFiles` to list and `tellOfDamage` to show to the
 * player. One mutex guards both the record and the listener, as loads may run on several threads.
 */
#include "framework/ResourceUtil.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "app/bridges/Breadcrumb.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "framework/Log.h"
#include "framework/StringTunables.h"
#include "framework/Xml.h"
#include "framework/Xxtea.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kSetAsideSuffix[] = ".damaged";
constexpr char kDamagedFilesTitle[] = "ui_damaged_files_title";
constexpr char kDamagedFilesText[] = "ui_damaged_files";

// Shared by `encrypt` and `decrypt`, and not covered by the damage mutex, so it has to be set
// before any thread starts a deciphering load.
std::string resourceKey;

/// Loaders run on other threads too.
struct Damage {
    std::mutex mutex;
    std::map<std::string, std::string> problemByFile;
};

Damage& damage() {
    // Never deleted, so that a loader still running while the program exits doesn't meet a
    // destroyed mutex.
    static auto* instance = new Damage;
    return *instance;
}

/// Where the save folder holds the packaged files themselves, there is no download to set aside.
std::string downloadedCopyOf(const std::string& path) {
    // An empty result means that the path has no download of its own; only paths under data/ can
    // have one.
    if (!path.starts_with("data/")) return {};
    std::string downloaded = files::getWritablePath() + path;
    std::error_code error;
    // When the files can't be compared, for instance because neither exists, this is false and the
    // download's path is returned. Callers must therefore still test whether the file exists.
    return std::filesystem::equivalent(downloaded, files::fullPath(path), error) ? std::string() : downloaded;
}

/// The content of a file that exists, or why it can't be used.
struct Reading {
    std::optional<std::string> content;
    std::string problem;
};

// `chosen` is the file that is opened, while `path` is the game's name for it, used in the
// deciphering complaint. The steps run in a fixed order: read, decipher, check, so that `check`
// sees plain content. The first step to fail supplies the problem.
Reading readExisting(const std::string& chosen, const std::string& path, bool decipher,
                     const ResourceUtil::Check& check) {
    auto bytes = files::read(chosen);
    if (!bytes || bytes->empty()) {
        cvlog("ResourceUtil::loadFile failed, filepath = %s", chosen);
        return {std::nullopt, bytes ? "it is empty" : "it cannot be read"};
    }
    if (decipher) {
        bytes = ResourceEncryptUtil::decrypt(*bytes);
        if (!bytes) {
            const std::string complaint = format("%s decrypt error", path);
            cvlog("%s", complaint);
            Breadcrumb::leaveBreadcrumb("%s", complaint);
            return {std::nullopt, "it cannot be deciphered"};
        }
    } else {
        cvlog("ResourceUtil::loadFile %s success", chosen);
    }
    if (check) {
        // The check answers with an empty string when the content is good.
        if (std::string problem = check(*bytes); !problem.empty()) return {std::nullopt, std::move(problem)};
    }
    return {std::move(bytes), {}};
}

// Callers hold the damage mutex while they use this reference.
std::function<void()>& withdrawalListener() {
    static auto* instance = new std::function<void()>;
    return *instance;
}

/// The downloaded tables came in one update, which can't be used once one of them is damaged: they all go, so that
/// the tables in use are the packaged ones, of one version, and the update can come again whole. Gives those that
/// could not be removed, and so are still in use; the damaged one is not among them, as it is never read.
std::vector<std::string> withdrawDownloads(const std::string& damaged) {
    const std::filesystem::path folder = files::getWritablePath() + "data/";
    // The names are collected before anything is removed, because whether a running directory
    // iterator notices removals is unspecified.
    std::vector<std::string> downloads;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::string relative = "data/" + entry->path().lexically_relative(folder).string();
        // Copies set aside earlier are left alone; they are no longer loaded under their table's
        // name.
        if (entry->is_regular_file(error) && relative.find(kSetAsideSuffix) == std::string::npos)
            downloads.push_back(relative);
    }
    std::vector<std::string> kept;
    for (const std::string& relative : downloads) {
        const std::string downloaded = downloadedCopyOf(relative);
        // An empty name means that the save folder holds the packaged file itself, which must not
        // be deleted. The comparison with `damaged` works on plain text, as both paths are built
        // by `downloadedCopyOf`.
        if (downloaded.empty() || downloaded == damaged) continue;
        // A file that has gone in the meantime is no error, and counts as withdrawn.
        std::filesystem::remove(downloaded, error);
        if (error) kept.push_back(relative + " (" + error.message() + ")");
    }
    return kept;
}

/// Moves a damaged download out of the way, and keeps it beside any set aside before, and withdraws the others.
void setAside(const std::string& downloaded, const std::string& problem) {
    const std::string aside = files::freeNameBeside(downloaded, kSetAsideSuffix);
    std::error_code error;
    std::string outcome = "set aside as " + aside;
    std::filesystem::rename(downloaded, aside, error);
    if (error) {
        // This overwrites the error of the failed rename, so the outcome below speaks of the
        // removal: no error now means that the file is gone.
        std::filesystem::remove(downloaded, error);
        outcome = error ? "to be set aside, but could not be moved or removed (" + error.message() + ")"
                        : "removed, as it could not be moved";
    }
    const std::vector<std::string> kept = withdrawDownloads(downloaded);
    if (kept.empty()) {
        engine::log(
            "The downloaded %s is damaged (%s) and was %s; the game goes back to its own tables, and fetches the "
            "update again",
            downloaded.c_str(), problem.c_str(), outcome.c_str());
    } else {
        std::string names;
        for (const std::string& each : kept) names += (names.empty() ? "" : ", ") + each;
        engine::log(
            "The downloaded %s is damaged (%s) and was %s; the game uses its own copy of it, but these downloads "
            "of the same update could not be removed and stay in use: %s",
            downloaded.c_str(), problem.c_str(), outcome.c_str(), names.c_str());
    }
    std::function<void()> listener;
    {
        const std::lock_guard lock(damage().mutex);
        // The listener is copied under the lock and called outside it. If it were called inside, a
        // listener that uses `setWithdrawalListener` or `getDamagedFiles` would lock the same
        // mutex twice and hang.
        listener = withdrawalListener();
    }
    if (listener) listener();
}

void recordDamage(const std::string& path, const std::string& problem) {
    engine::log("The game's %s is damaged: %s", path.c_str(), problem.c_str());
    reportMissing("table", path + " (damaged: " + problem + ")");
    // Locked only after the logging and reporting, so that neither runs while other loaders wait.
    const std::lock_guard lock(damage().mutex);
    // `emplace` keeps the first problem noted for a path; later ones are dropped until
    // `forgetDamagedFiles` empties the record.
    damage().problemByFile.emplace(path, problem);
}

} // namespace

std::optional<std::string> ResourceUtil::loadFile(const std::string& path, bool decipher, const Check& check) {
    if (const std::string downloaded = downloadedCopyOf(path); !downloaded.empty() && files::exists(downloaded)) {
        cvlog("ResourceUtil::loadFile, use doc filepath = %s", downloaded);
        Reading reading = readExisting(downloaded, path, decipher, check);
        if (reading.content) return std::move(reading.content);
        // From here the load goes on to the packaged file, so the caller sees a failure only if
        // that one can't be used either.
        setAside(downloaded, reading.problem);
    }
    // A missing file is not damage: the caller gets nothing, and no record is made.
    if (!files::exists(path)) {
        cvlog("ResourceUtil::loadFile error, file not exist, filepath = %s", path);
        return std::nullopt;
    }
    Reading reading = readExisting(path, path, decipher, check);
    // Files outside data/ that can't be used also return nothing, but are not recorded.
    if (!reading.content && path.starts_with("data/")) recordDamage(path, reading.problem);
    return std::move(reading.content);
}

std::vector<std::string> ResourceUtil::getDamagedFiles() {
    const std::lock_guard lock(damage().mutex);
    std::vector<std::string> files;
    // The map keeps the list sorted by path, with entries such as "data/talent.xml (it is empty)".
    for (const auto& [file, problem] : damage().problemByFile) files.push_back(file + " (" + problem + ")");
    return files;
}

void ResourceUtil::setWithdrawalListener(std::function<void()> listener) {
    const std::lock_guard lock(damage().mutex);
    withdrawalListener() = std::move(listener);
}

void ResourceUtil::forgetDamagedFiles() {
    const std::lock_guard lock(damage().mutex);
    damage().problemByFile.clear();
}

bool ResourceUtil::tellOfDamage() {
    std::string names;
    {
        // The lock ends with this block, before the texts are looked up and the box is shown. A
        // load set off by either could otherwise wait on a mutex that its own thread holds.
        const std::lock_guard lock(damage().mutex);
        for (const auto& [file, problem] : damage().problemByFile) names += (names.empty() ? "" : ", ") + file;
    }
    // False tells the caller that there was nothing to show. The record isn't cleared by showing
    // it, so a second call shows the same files again.
    if (names.empty()) return false;
    // The texts may be what is damaged.
    if (StringTunables::hasString(kDamagedFilesText)) {
        platform::showMessageBox(StringTunables::format(kDamagedFilesText, names),
                                 StringTunables::getString(kDamagedFilesTitle));
    } else {
        platform::showMessageBox("These files of the game are damaged: " + names + ". Please install the game again.",
                                 "Damaged files");
    }
    return true;
}

void ResourceEncryptUtil::setEncryptKey(std::string key) { resourceKey = std::move(key); }

std::optional<std::string> ResourceEncryptUtil::encrypt(std::string_view plain) {
    auto enciphered = xxtea_encrypt(plain, resourceKey);
    if (!enciphered) cvlog("ResourceEncryptUtil::encrypt buffer faild\n");
    return enciphered;
}

std::optional<std::string> ResourceEncryptUtil::decrypt(std::string_view enciphered) {
    auto plain = xxtea_decrypt(enciphered, resourceKey);
    if (!plain) cvlog("ResourceEncryptUtil::decrypt buffer faild\n");
    return plain;
}

void ShopTunables::load() { xml::load("data/talent.xml"); }
