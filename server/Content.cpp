/*
 * Answers requests for game files and promo codes from the assets folder. `serveFile` maps the
 * requested name to one of a few known answers or to a picture, and refuses the rest. The version
 * description and the data archive both come from `getArchive`, which keeps one snapshot in
 * memory, backed by a zip in the cache folder, and packs anew when that is out of date or damaged.
 * Tunables and activities are deciphered again at each use, so a changed asset counts without a
 * restart.
 */
#include "server/Content.h"

#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>
#include <unzip.h>
#include <zip.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "framework/BuildSettings.h"
#include "framework/MD5.h"
#include "framework/StringUtil.h"
#include "framework/Xxtea.h"

namespace fs = std::filesystem;

namespace server {
namespace {

constexpr char kTunables[] = "data/global_config.xml";
constexpr char kActivities[] = "data/activity.xml";
constexpr char kBinary[] = "application/octet-stream";
constexpr char kArchivePrefix[] = "served_data-";
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr Number kDay = 24 * 3600;
constexpr int kPromoField = 100;

/// The game finds the kind of reward in the code itself.
const std::map<std::string, int> kPromoAmounts{{"bcWELCOM", 500}, {"pcMARSH1", 10}, {"frEMBERS", 2}, {"peNEST01", 3}};

// A file that cannot be opened gives an empty string and no error, so callers that care must check
// for it first, as `readAsset` does.
std::string readFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// 0 for a file that is not there.
Number modifiedTime(const fs::path& path) {
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 ? facts.st_mtime : 0;
}

/// What is wrong with a kept archive of the tables `names`, read through and each entry's checksum compared; "" when
/// nothing is.
std::string findDamage(const fs::path& path, const std::set<std::string>& names) {
    // The pointer closes the archive on every return below. For a file that is missing `unzOpen`
    // gives null, which is reported as one that cannot be opened.
    const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen(path.c_str()), unzClose);
    unz_global_info facts{};
    if (!archive || unzGetGlobalInfo(archive.get(), &facts) != UNZ_OK) return "it cannot be opened";
    // Comparing the counts catches a table that is missing from the archive, which the loop below
    // cannot notice, as it looks only at entries that are there.
    if (facts.number_entry != names.size())
        return "it holds " + std::to_string(facts.number_entry) + " of " + std::to_string(names.size()) + " tables";
    std::string chunk(kChunkSize, '\0');
    for (int at = unzGoToFirstFile(archive.get()); at != UNZ_END_OF_LIST_OF_FILE; at = unzGoToNextFile(archive.get())) {
        std::array<char, 512> name{};
        unz_file_info entry{};
        if (at != UNZ_OK ||
            unzGetCurrentFileInfo(archive.get(), &entry, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
            return "its list of entries is damaged";
        if (!names.contains(name.data())) return std::string("it holds ") + name.data() + ", which is no table";
        if (unzOpenCurrentFile(archive.get()) != UNZ_OK) return std::string("its ") + name.data() + " cannot be read";
        // The bytes are thrown away, but each entry has to be read to its end: minizip compares
        // the checksum on closing only when everything was read.
        int read = 0;
        while ((read = unzReadCurrentFile(archive.get(), chunk.data(), kChunkSize)) > 0) continue;
        // Closing is what compares the checksum.
        if (unzCloseCurrentFile(archive.get()) != UNZ_OK || read < 0)
            return std::string("its ") + name.data() + " is damaged";
    }
    return {};
}

/// Drafts of an archive that a server in another process was writing when it ended. One whose server still runs may
/// still be finished: several can share a folder.
void removeAbandonedDrafts(const fs::path& folder) {
    // The name carries the writer's process id, as `pack` builds it:
    // `served_data-1.2.zip.4321-1.part` was written by process 4321. At most nine digits are
    // taken, so that `std::stoi` cannot overflow.
    static const std::regex draft(std::string(kArchivePrefix) + R"(.*\.zip\.(\d{1,9})-\d+\.part)");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        std::smatch parts;
        if (!std::regex_match(name, parts, draft)) continue;
        const pid_t writer = std::stoi(parts.str(1));
        // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means that
        // it is gone; a process of another user fails with EPERM and keeps its draft.
        if (writer != getpid() && ::kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry, error);
    }
}

// Midnight UTC of the Monday on or before `now`. Time 0 was a Thursday, so the first Monday came
// four days later. For 1000000, the 654400 seconds since then leave 49600 after whole weeks, which
// gives 950400, the start of day 11.
Number startOfWeek(Number now) {
    constexpr Number kFirstMonday = 4 * kDay;
    return now - (now - kFirstMonday) % (7 * kDay);
}

} // namespace

// A snapshot that is not changed once made, only replaced as a whole, so a thread may go on using
// one it holds. `modified` is the time of the newest table, not of the zip.
struct Content::Archive {
    fs::path path;
    Number modified = 0;
    std::shared_ptr<const std::string> bytes;
    std::string digest;
};

Content::Content(fs::path assets, fs::path cacheFolder, std::string channel, Log log, Routes& routes)
    : assets_(std::move(assets)),
      cacheFolder_(std::move(cacheFolder)),
      channel_(std::move(channel)),
      log_(std::move(log)) {
    // Has to be settled before any request, as `serveFile` compares it to choose the store file.
    if (channel_.empty()) channel_ = readFile(assets_ / "qvchannel.txt");
    removeAbandonedDrafts(cacheFolder_);
    const auto serve = [this](const Request& request) { return serveFile(request); };
    routes.insert({
        {"GET /mx4/", serve},
        {"GET /mx4_debug/", serve},
        {"GET /prompt/promo_code2.php",
         [this](const Request& request) { return checkPromoCode(request.fields.text("key")); }},
    });
}

Reply Content::serveFile(const Request& request) const {
    const std::string& file = request.file;
    if (file == "updata.xml") return describeVersion();
    if (file == "data.zip") return packData();
    if (file == "activity.xml") return listActivities(request.now);
    if (file == "store.xml" && channel_ == "googleplay") return readAsset("data/store_gp.xml", kBinary);
    if (file == "store.xml" || file == "store_tencent.xml") return readAsset("data/" + file, kBinary);

    static const std::regex picture(R"((activity/\w+?)(_(cn|cht|us|ru|de|pt|sp))?\.png)");
    std::smatch parts;
    // The length is tested first, so that the pattern is not run on a long name. The pattern
    // allows word characters alone after `activity/`, so the path stays within that folder.
    if (file.size() > Fields::kLongestName || !std::regex_match(file, parts, picture))
        throw Refusal(Refusal::kUnknown, "no such file");
    // A picture without a version for the language falls back to the common one: when
    // `activity/sale_de.png` is not there, `activity/sale.png` is served.
    const bool hasOwnPicture = fs::exists(assets_ / "served" / file);
    return readAsset("served/" + (hasOwnPicture ? file : parts.str(1) + ".png"), "image/png");
}

// The digest is that of the very bytes that `packData` sends, as both take them from the same
// snapshot while the tables stay unchanged.
Reply Content::describeVersion() const {
    const auto archive = getArchive();
    return {"<root><min_app_version_require>1.0</min_app_version_require><data_version>" + tunable("app_data_version") +
                "</data_version><data_md5>" + archive->digest + "</data_md5></root>",
            "text/xml", archive->modified};
}

Reply Content::packData() const {
    const auto archive = getArchive();
    return {archive->bytes, "application/zip", archive->modified};
}

std::shared_ptr<const Content::Archive> Content::getArchive() const {
    std::set<std::string> names;
    Number modified = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets_ / "data")) {
        if (!entry.is_regular_file()) continue;
        // Names are kept relative to the assets, such as `data/activity.xml`, for they serve both
        // as entry names in the zip and as paths for `readAsset`.
        names.insert(entry.path().lexically_relative(assets_));
        modified = std::max(modified, modifiedTime(entry.path()));
    }
    // The version becomes part of a file name, so anything but 1 to 40 word characters, dots and
    // dashes is refused. A slash would lead to another folder.
    const std::string version = tunable("app_data_version");
    if (!std::regex_match(version, std::regex(R"([\w.-]{1,40})")))
        throw std::runtime_error("odd data version " + version);
    const fs::path path = cacheFolder_ / (kArchivePrefix + version + ".zip");

    // Held through packing and reading, so that one thread does the work while others wait and
    // then find the finished snapshot.
    const std::lock_guard lock(archiveMutex_);
    if (archive_ && archive_->path == path && archive_->modified == modified) return archive_;
    removeAbandonedDrafts(cacheFolder_);
    // What a run serves it reads first, whole: a damaged one would fail every game's check, and be fetched for ever.
    if (modifiedTime(path) < modified) {
        // A missing zip has time 0 and so counts as older than the tables.
        pack(names, path);
    } else if (const std::string damage = findDamage(path, names); !damage.empty()) {
        if (fs::exists(path))
            log_("the served archive " + path.string() + " is damaged (" + damage + "); it is packed again");
        pack(names, path);
    }
    auto bytes = std::make_shared<const std::string>(readFile(path));
    // Taken before the next line moves `bytes` away, and from the bytes in memory, so that it fits
    // what is sent.
    std::string digest = MD5String(*bytes);
    archive_ = std::make_shared<const Archive>(Archive{path, modified, std::move(bytes), std::move(digest)});
    return archive_;
}

void Content::pack(const std::set<std::string>& names, const fs::path& path) const {
    fs::create_directories(cacheFolder_);
    static std::atomic<int> drafts = 0;
    // The process id and the counter keep drafts apart between processes and within one. The draft
    // lies beside its target, so the rename below replaces the old zip in one step and no reader
    // finds a half-written one.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(++drafts) + ".part";
    const auto refuse = [&draft] {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("cannot write " + draft.string());
    };
    zipFile archive = zipOpen(draft.c_str(), APPEND_STATUS_CREATE);
    if (!archive) refuse();
    for (const std::string& name : names) {
        const Reply file = readAsset(name, kBinary);
        // Enciphered files do not shrink, so they are stored as they are.
        if (zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0) != ZIP_OK ||
            zipWriteInFileInZip(archive, file.body.data(), file.body.size()) != ZIP_OK ||
            zipCloseFileInZip(archive) != ZIP_OK) {
            // The handle is closed before `refuse` removes the draft and throws.
            zipClose(archive, nullptr);
            refuse();
        }
    }
    if (zipClose(archive, nullptr) != ZIP_OK) refuse();
    std::error_code error;
    fs::rename(draft, path, error);
    if (error) refuse();
    // Those of other versions are of no more use.
    for (const auto& entry : fs::directory_iterator(cacheFolder_, error)) {
        const std::string name = entry.path().filename();
        // Drafts end in `.part`, so those that other servers are still writing are not touched
        // here.
        if (name.starts_with(kArchivePrefix) && name.ends_with(".zip") && entry.path() != path)
            fs::remove(entry, error);
    }
}

Reply Content::listActivities(Number now) const {
    tinyxml2::XMLDocument list;
    if (list.Parse(decipher(kActivities).c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error("bad activity list");
    const Number monday = startOfWeek(now);
    for (auto* activity = list.RootElement()->FirstChildElement(); activity;
         activity = activity->NextSiblingElement()) {
        // Only activities that already have a start time are dated; the others go out as they are.
        if (!activity->Attribute("displayStartTime")) continue;
        // Shown from Friday 00:00 UTC to the next Monday. For the week that starts at 950400 that
        // is 1296000 to 1555200.
        activity->SetAttribute("displayStartTime", monday + 4 * kDay);
        activity->SetAttribute("displayEndTime", monday + 7 * kDay);
    }
    tinyxml2::XMLPrinter printer;
    list.Print(&printer);
    // The answer changes every Monday though the file does not, so its time is the later of the
    // two. With the file's time alone, a copy from last week would still look current.
    return {xxtea_encrypt(printer.CStr(), BuildSettings::resourceKey()).value(), kBinary,
            std::max(monday, *readAsset(kActivities, kBinary).modified)};
}

Reply Content::checkPromoCode(const std::string& code) const {
    // The match is exact, capitals included. It also makes sure that `at` below finds its entry.
    if (!kPromoAmounts.contains(code)) throw Refusal(Refusal::kUnknown, "no such code");
    return json::Object().add(
        "value", strutil::encryptString(tunable("promo_code_key") + code, kPromoAmounts.at(code), kPromoField));
}

// The body is passed on as it lies on disk, still enciphered if it was. `path` must be relative,
// since joining an absolute one would drop the assets folder.
Reply Content::readAsset(const std::string& path, const char* type) const {
    struct stat facts {};
    if (stat((assets_ / path).c_str(), &facts) != 0) throw Refusal(Refusal::kUnknown, "no such file");
    return {readFile(assets_ / path), type, facts.st_mtime};
}

// A missing file throws the `Refusal` of `readAsset`; one that is there but does not decipher is a
// `std::runtime_error`.
std::string Content::decipher(const std::string& path) const {
    const auto plain = xxtea_decrypt(readAsset(path, kBinary).body, BuildSettings::resourceKey());
    if (!plain) throw std::runtime_error("cannot decipher " + path);
    return *plain;
}

// The first entry with both this key and a value wins. The value is copied into the returned
// string, as the attribute's text dies with the document.
std::string Content::tunable(const std::string& key) const {
    tinyxml2::XMLDocument tunables;
    tunables.Parse(decipher(kTunables).c_str());
    const auto* root = tunables.RootElement();
    for (auto* entry = root ? root->FirstChildElement() : nullptr; entry; entry = entry->NextSiblingElement()) {
        if (entry->Attribute("key", key.c_str()) && entry->Attribute("value")) return entry->Attribute("value");
    }
    throw std::runtime_error("no tunable " + key);
}

} // namespace server
