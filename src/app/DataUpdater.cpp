#include "app/DataUpdater.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/VersionCheck.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "framework/CVUserDefault.h"
#include "framework/FileDownloader.h"
#include "framework/Log.h"
#include "framework/MD5.h"
#include "framework/ResourceUtil.h"
#include "framework/StringUtil.h"
#include "framework/Xml.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kCurrentVersionKey[] = "app_data_version";
constexpr char kNewVersionKey[] = "app_data_version_new";
/// The archive that last failed: its data version, its digest and when, as "VERSION MD5 SECONDS".
constexpr char kFailedArchiveKey[] = "app_data_failed";
/// After this an archive that failed is tried again, in case it was the download that was damaged.
constexpr std::int64_t kRetrySeconds = 24 * 3600;
constexpr char kTunables[] = "data/global_config.xml";
constexpr char kStagingFolder[] = "data_staging/";
/// Where the tables that an update replaces wait until all of it is in place.
constexpr char kPreviousFolder[] = "data_previous/";
constexpr std::size_t kMaxNameLength = 512;
constexpr std::size_t kChunkSize = 81920;

/// The unpacked files, by their names in the archive.
using Entries = std::set<std::string>;

/// Why the last unpacking failed.
std::string& problem() {
    static std::string text;
    return text;
}

template <class... Args>
bool fail(std::string_view pattern, const Args&... values) {
    problem() = format(pattern, values...);
    cvlog("%s", problem());
    return false;
}

void storeFailure(const std::string& version, const std::string& md5, std::int64_t seconds) {
    CVUserDefault::setStringForKey(kFailedArchiveKey, version + " " + md5 + " " + std::to_string(seconds));
    CVUserDefault::flush();
}

/// Keeps the archive that failed from being fetched again and again, and says so. `outcome` finishes "The data update
/// to version ...".
void rememberFailure(const std::string& version, const std::string& md5, const std::string& outcome) {
    storeFailure(version, md5, platform::wallClockSeconds());
    engine::log(
        "The data update to version %s %s; the archive %s is fetched again when the server offers another, or "
        "after a day",
        version.c_str(), outcome.c_str(), md5.c_str());
}

constexpr char kTablesKept[] = ", and the game goes on with its tables";

/// Reads the entry that is open whole, and gives the reader's code: closing the entry is what compares its checksum.
int readOpenEntry(unzFile archive, std::string& bytes) {
    std::string chunk(kChunkSize, '\0');
    int result = 0;
    while ((result = unzReadCurrentFile(archive, chunk.data(), kChunkSize)) > 0) bytes.append(chunk, 0, result);
    return result == 0 ? unzCloseCurrentFile(archive) : result;
}

/// The data version that the archive's own tunables name; empty when it has none that can be read.
std::string versionInArchive(const std::string& path) {
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(path.c_str()), unzClose);
    if (!archive || unzLocateFile(archive.get(), kTunables, 1) != UNZ_OK) return {};
    std::string bytes;
    if (unzOpenCurrentFile(archive.get()) != UNZ_OK || readOpenEntry(archive.get(), bytes) != UNZ_OK) return {};
    const auto plain = ResourceEncryptUtil::decrypt(bytes);
    return plain ? xml::parse(*plain).keyValueChildren("i")["app_data_version"] : std::string();
}

std::string archiveUrl() {
    return BuildConfig::getInstance()->getFinalUrl(GlobalConfig::getInstance()->getValue("app_data_url"));
}

/// Makes the folders that lead to an entry, or that it names, below `base`.
bool createFolders(const std::string& base, const std::string& name) {
    for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const std::string folder = base + name.substr(0, slash);
        if (std::error_code error; std::filesystem::is_directory(folder, error)) continue;
        if (!DataUpdater::createDirectory(folder)) return fail("can not create directory %s", folder);
        cvlog("create directory %s", folder);
    }
    return true;
}

bool unpackFile(unzFile archive, const std::string& name, const std::string& destination) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return fail("can not open file %s", name);
    std::string bytes;
    if (const int result = readOpenEntry(archive, bytes); result != UNZ_OK)
        return fail("can not read zip file %s, error code is %d", name, result);
    if (!files::write(destination, bytes)) return fail("can not open destination file %s", destination);
    cvlog("success write file %s", name);
    return true;
}

bool unpackEntry(unzFile archive, const std::string& staging, Entries& unpacked) {
    unz_file_info info;
    char buffer[kMaxNameLength] = {};
    if (unzGetCurrentFileInfo(archive, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof buffer) {
        return fail("can not read file info");
    }
    const std::string name = buffer;
    if (!name.starts_with("data/") || name.find("..") != std::string::npos) {
        return fail("refuse zip entry outside the data folder %s", name);
    }
    if (!createFolders(staging, name)) return false;
    if (name.ends_with('/')) return true;
    unpacked.insert(name);
    return unpackFile(archive, name, staging + name);
}

bool unpackArchive(const std::string& path, const std::string& staging, Entries& unpacked) {
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(path.c_str()), unzClose);
    if (!archive) return fail("can not open downloaded zip file %s", path);
    unz_global_info info;
    if (unzGetGlobalInfo(archive.get(), &info) != UNZ_OK) return fail("can not read file global info of %s", path);
    if (!DataUpdater::createDirectory(staging)) return fail("can not create directory %s", staging);

    cvlog("start uncompressing");
    for (uLong i = 0; i < info.number_entry; ++i) {
        if (i > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) return fail("can not read next file");
        if (!unpackEntry(archive.get(), staging, unpacked)) return false;
    }
    cvlog("end uncompressing");
    return true;
}

/// Every place is made ready before the first file moves, and the tables that the archive replaces are moved aside
/// first and put back should a later move fail, so that the tables in use are never of two versions.
bool moveIntoPlace(const std::string& staging, const Entries& unpacked) {
    const std::string& base = files::getWritablePath();
    const std::string previous = base + kPreviousFolder;
    std::error_code error;
    std::filesystem::remove_all(previous, error);
    if (!DataUpdater::createDirectory(previous)) return fail("can not create directory %s", previous);
    for (const std::string& name : unpacked) {
        if (!createFolders(base, name) || !createFolders(previous, name)) return false;
        if (std::filesystem::is_directory(base + name, error))
            return fail("can not open destination file %s", base + name);
    }
    std::vector<std::pair<std::string, bool>> moved;
    // What cannot be put back stays in the folder aside.
    const auto putBack = [&] {
        bool whole = true;
        for (auto each = moved.rbegin(); each != moved.rend(); ++each) {
            const auto& [name, hadOne] = *each;
            std::error_code failed;
            std::filesystem::remove(base + name, failed);
            if (hadOne) std::filesystem::rename(previous + name, base + name, failed);
            if (failed) whole = fail("can not put back %s: %s", base + name, failed.message());
        }
        if (whole) std::filesystem::remove_all(previous, error);
    };
    for (const std::string& name : unpacked) {
        const bool hasOne = std::filesystem::exists(base + name, error);
        if (hasOne) std::filesystem::rename(base + name, previous + name, error);
        if (!error) {
            moved.emplace_back(name, hasOne);
            std::filesystem::rename(staging + name, base + name, error);
        }
        if (error) {
            const std::string reason = error.message();
            putBack();
            return fail("can not open destination file %s: %s", base + name, reason);
        }
    }
    std::filesystem::remove_all(previous, error);
    return true;
}

} // namespace

std::string DataUpdater::getCrruentDataVersion() {
    return CVUserDefault::getStringForKey(kCurrentVersionKey, kNoVersion);
}

void DataUpdater::setCrruentDataVersion(const std::string& version) {
    CVUserDefault::setStringForKey(kCurrentVersionKey, version);
    cvlog("DataUpdater::setCrruentDataVersion %s", version);
}

std::string DataUpdater::getNewDataVersion() { return CVUserDefault::getStringForKey(kNewVersionKey, kNoVersion); }

void DataUpdater::setNewDataVersion(const std::string& version) {
    CVUserDefault::setStringForKey(kNewVersionKey, version);
    cvlog("DataUpdater::setNewDataVersion %s", version);
}

bool DataUpdater::shouldUpdate() {
    const std::string current = getCrruentDataVersion();
    return current != kNoVersion && VersionCheck::versionCompare(current, getNewDataVersion()) == 1;
}

std::string DataUpdater::getDataFilePath() { return files::getWritablePath() + "data.zip"; }

bool DataUpdater::isUpdateReady() { return files::exists(getDataFilePath()); }

void DataUpdater::requestUpdate(const std::string& md5) {
    if (isUpdateReady()) {
        cvlog("DataUpdater::requestUpdate isUpdateReady = true, return");
        return;
    }
    cvlog("DataUpdater::requestUpdate");
    FileDownloader::getInstance()->downloadFileWith304Check(
        archiveUrl(), getDataFilePath(), md5, [version = getNewDataVersion(), md5](const std::string& digest) {
            rememberFailure(version, md5, "was dropped, as the archive's digest is " + digest + kTablesKept);
        });
}

void DataUpdater::forgetLastModified() { FileDownloader::getInstance()->forgetLastModified(archiveUrl()); }

bool DataUpdater::hasFailed(const std::string& version, const std::string& md5) {
    const auto parts = strutil::split(CVUserDefault::getStringForKey(kFailedArchiveKey), " ");
    if (parts.size() != 3 || parts[0] != version || parts[1] != md5) return false;
    const std::int64_t now = platform::wallClockSeconds();
    const std::int64_t failedAt = toInt64(parts[2]);
    // The clock has been set back since: the day runs from now, not from a time that may lie a month ahead.
    if (failedAt > now) storeFailure(version, md5, now);
    // Without a sign: from a time stored far back, or garbled, the seconds since may not fit a signed count.
    const auto since = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(std::min(failedAt, now));
    return since < static_cast<std::uint64_t>(kRetrySeconds);
}

void DataUpdater::goBackToPackagedTables() {
    const std::string packaged = xml::load(kTunables).keyValueChildren("i")["app_data_version"];
    setCrruentDataVersion(packaged.empty() ? kNoVersion : packaged);
}

void DataUpdater::didUpdate() {
    cvlog("DataUpdater::didUpdate");
    const std::string version = getNewDataVersion();
    const std::string md5 = MD5String(files::read(getDataFilePath()).value_or(""));
    const std::string held = versionInArchive(getDataFilePath());
    if (!uncompress()) {
        rememberFailure(version, md5, "could not be unpacked (" + problem() + ")" + kTablesKept);
    } else {
        cvlog("DataUpdater::didUpdate success");
        // The version in use then stays older than the one announced, which would have the same archive fetched
        // again at every start.
        if (held.empty() || VersionCheck::versionCompare(held, version) != 0)
            rememberFailure(version, md5,
                            "is in use, though its tables are of " + (held.empty() ? "no version" : "version " + held));
    }
    std::error_code ignored;
    std::filesystem::remove(getDataFilePath(), ignored);
}

bool DataUpdater::uncompress() {
    const std::string staging = files::getWritablePath() + kStagingFolder;
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    Entries unpacked;
    const bool succeeded = unpackArchive(getDataFilePath(), staging, unpacked) && moveIntoPlace(staging, unpacked);
    std::filesystem::remove_all(staging, ignored);
    return succeeded;
}

bool DataUpdater::createDirectory(const std::string& path) {
    std::error_code error;
    return mkdir(path.c_str(), 0755) == 0 || std::filesystem::is_directory(path, error);
}
