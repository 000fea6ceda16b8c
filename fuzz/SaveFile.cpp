// The player's save file, as the store checks and takes a copy of it. Each input goes in twice: as it is, and with its
// check value made right for its content, since nearly every input would otherwise be refused before that is read.
#include <optional>

#include "framework/BuildSettings.h"
#include "framework/MD5.h"
#include "framework/QVPrefsManager.h"
#include "framework/Xml.h"
#include "fuzz/Scratch.h"

namespace {

constexpr char kUserId[] = "fuzzer";

/// The check value of the store's file, for that user.
std::string checkOf(const std::string& content) {
    constexpr int kPositions[] = {19, 4, 27, 11, 0, 30, 8, 23, 14, 6};
    const std::string digest = MD5String(content + '+' + kUserId + '+' + BuildSettings::kPrefsSalt);
    std::string check;
    for (const int position : kPositions) check += digest[position];
    return check;
}

/// The file with the text of its first check element replaced, or nothing if it has none.
std::optional<std::string> withRightCheck(const std::string& file) {
    constexpr std::string_view kOpen = "<md5>", kClose = "</md5>";
    const std::size_t open = file.find(kOpen);
    const std::size_t close = open == std::string::npos ? open : file.find(kClose, open);
    if (close == std::string::npos) return std::nullopt;
    const std::string content = xml::parse(file).child("content").text();
    std::string fixed = file;
    fixed.replace(open + kOpen.size(), close - open - kOpen.size(), checkOf(content));
    return fixed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QVPrefsManager& store = []() -> QVPrefsManager& {
        fuzz::scratchFolder();
        QVPrefsManager::getInstance()->init("", kUserId);
        return *QVPrefsManager::getInstance();
    }();
    const std::string file = fuzz::asText(data, size);
    store.restore(fuzz::writeScratch("copy.xml", file));
    if (const auto fixed = withRightCheck(file); fixed && *fixed != file) {
        store.restore(fuzz::writeScratch("copy.xml", *fixed));
    }
    return 0;
}
