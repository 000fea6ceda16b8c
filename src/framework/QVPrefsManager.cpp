#include "framework/QVPrefsManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "framework/BuildSettings.h"
#include "framework/FileUtil.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/MD5.h"
#include "framework/Notifications.h"
#include "framework/SysUtil.h"
#include "framework/Xml.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr int kCheckPositions[] = {19, 4, 27, 11, 0, 30, 8, 23, 14, 6};
constexpr char kCheckElement[] = "md5";
constexpr char kContentElement[] = "content";
/// After a failed write, the writer tries again after this, and after twice as long each time that fails too.
constexpr std::chrono::milliseconds kFirstRetryPause{500};
constexpr std::chrono::milliseconds kLongestRetryPause{60'000};

std::string toXml(const std::string& check, const std::string& content) {
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement("root");
    for (const auto& [name, text] : {std::pair{+kCheckElement, &check}, {kContentElement, &content}}) {
        printer.OpenElement(name);
        printer.PushText(text->c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    return printer.CStr();
}

std::string lastSystemError() { return std::generic_category().message(errno); }

} // namespace

QVPrefsManager::~QVPrefsManager() { waitForQuit(); }

void QVPrefsManager::init(const std::string& folder, const std::string& userId) {
    if (afterDraw_ || writer_.joinable()) {
        log("QVPrefsManager:: reinit, quit pre thread!");
        waitForQuit();
    }
    {
        const std::lock_guard lock(tablesMutex_);
        ints_.clear();
        texts_.clear();
    }
    dirty_ = needFlush_ = false;
    // Nothing of the store before is to be written now.
    tried_ = announced_ = changes_;
    writeError_ = 0;
    heldBack_ = false;

    const std::string fullFolder = files::getWritablePath() + folder;
    userId_ = userId;
    path_ = fullFolder + QV_PREFS_FILENAME;
    temporaryPath_ = fullFolder + QV_PREFS_TEMP_FILENAME;
    if (!folder.empty()) {
        SysUtil::mkdirs(files::getWritablePath(), folder);
        log("mkdir = %s, %s\n", fullFolder.c_str(), lastSystemError().c_str());
    }
    log("\nQVPrefsManager::init, prefsPath = %s", path_.c_str());

    // A file that could not be set aside must still not be taken in.
    const bool isSound = verify(path_);
    const std::string rejected = isSound ? std::string() : setAsideRejectedFile();
    if (isSound || !files::exists(path_)) loadPref();
    // Its only copy: the game goes on, but writes nothing over it.
    heldBack_ = rejected == path_;
    if (heldBack_) log("QVPrefsManager::init saves nothing this run, so as not to write over %s", path_.c_str());
    if (!rejected.empty()) postNotification(Notify::kPrefRejected, Value(rejected));
    cvlog("QVPrefsManager:: init listener!");
    afterDraw_ = Director::getInstance()->getEvents()->subscribe(kEventAfterDraw, [this] { onAfterDraw(); });
    cvlog("QVPrefsManager::init");
}

template <class T>
T QVPrefsManager::get(const Table<T>& table, const std::string& key, const T& fallback) const {
    const std::lock_guard lock(tablesMutex_);
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second.getValue();
}

template <class T>
void QVPrefsManager::set(Table<T>& table, const std::string& key, const T& value) {
    {
        const std::lock_guard lock(tablesMutex_);
        const auto [entry, isNew] = table.try_emplace(key, value);
        if (isNew || entry->second.getValue() != value) {
            entry->second = value;
            ++changes_;
            dirty_ = true;
        }
    }
    if (autoFlush_) flush();
}

int QVPrefsManager::getInt(const std::string& key, int fallback) const { return get(ints_, key, fallback); }

std::string QVPrefsManager::getString(const std::string& key, const std::string& fallback) const {
    return get(texts_, key, fallback);
}

long long QVPrefsManager::getInt64(const std::string& key, long long fallback) const {
    const std::string text = getString(key);
    return text.empty() ? fallback : toInt64(text);
}

void QVPrefsManager::setInt(const std::string& key, int value) {
    cvlog("QVPrefsManager::setInt --> key(%s), value(%d)", key, value);
    set(ints_, key, value);
}

void QVPrefsManager::setString(const std::string& key, const std::string& value) {
    cvlog("QVPrefsManager::setString --> key(%s), value(%s)", key, value);
    set(texts_, key, value);
}

void QVPrefsManager::setSecretString(const std::string& key, const std::string& value) {
    cvlog("QVPrefsManager::setString --> key(%s), value(hidden)", key);
    set(texts_, key, value);
}

void QVPrefsManager::setInt64(const std::string& key, long long value) {
    cvlog("QVPrefsManager::setInt64 --> key(%s), value(%lld)", key, value);
    setString(key, std::to_string(value));
}

void QVPrefsManager::flush() {
    if (!dirty_) return;
    cvlog("QVPrefsManager::set need flush");
    needFlush_ = true;
}

void QVPrefsManager::setAutoFlush(bool on) {
    if (on && !autoFlush_) {
        dirty_ = true;
        flush();
    }
    autoFlush_ = on;
}

void QVPrefsManager::onAfterDraw() {
    if (needFlush_.exchange(false)) didFlush();
}

void QVPrefsManager::didFlush() {
    cvlog("QVPrefsManager::need flush, notify!");
    if (!writer_.joinable()) writer_ = std::jthread([this](std::stop_token quit) { asyncFlush(quit); });
    const std::lock_guard lock(wakeMutex_);
    wake_.notify_one();
}

void QVPrefsManager::saveNow() {
    if (writeError_ != 0) dirty_ = true;
    writeIfDirty();
    // The writer keeps trying while the store is open. One that waits for a change, as it does after a write that
    // succeeded, is given this one, or it would not try again until the game changed something else.
    if (writeError_ != 0 && afterDraw_) {
        dirty_ = true;
        didFlush();
    }
}

void QVPrefsManager::waitForQuit() {
    log("QVPrefsManager::waitForQuit notify!");
    afterDraw_.reset();
    writer_ = {};
    saveNow();
}

void QVPrefsManager::whenWritten(std::function<void()> then) {
    {
        const std::lock_guard lock(tablesMutex_);
        writtenWaiters_.emplace_back(changes_, std::move(then));
    }
    hasWrittenWaiters_ = true;
    flush();
    // Its write may have been tried already, or there may be none to try.
    postWrittenWaiters();
}

void QVPrefsManager::noteTried(std::uint64_t changes) {
    tried_ = std::max(tried_.load(), changes);
    if (hasWrittenWaiters_) postWrittenWaiters();
    // Only now, so that a frame that waited for this write runs what waits for it.
    announced_ = tried_.load();
    announced_.notify_all();
}

void QVPrefsManager::waitUntilWritten() {
    if (!hasWrittenWaiters_) return;
    // What the coming draw would ask of the writer is asked now. Every change is then in a write that the writer has
    // been asked for or has begun of its own accord, when it found the store changed before that was asked.
    if (afterDraw_) onAfterDraw();
    if (!writer_.joinable()) return;
    std::uint64_t awaited = 0;
    for (const auto& waiter : writtenWaiters_) awaited = std::max(awaited, waiter.first);
    for (std::uint64_t seen = announced_; seen < awaited; seen = announced_) announced_.wait(seen);
}

void QVPrefsManager::postWrittenWaiters() {
    Director::getInstance()->getScheduler()->post([] {
        if (QVPrefsManager::hasInstance()) QVPrefsManager::getInstance()->runWrittenWaiters();
    });
}

void QVPrefsManager::runWrittenWaiters() {
    const bool writesNothing = path_.empty() || heldBack_;
    std::vector<std::function<void()>> due;
    std::erase_if(writtenWaiters_, [&](auto& waiter) {
        if (!writesNothing && waiter.first > tried_) return false;
        due.push_back(std::move(waiter.second));
        return true;
    });
    hasWrittenWaiters_ = !writtenWaiters_.empty();
    for (const auto& then : due) then();
}

void QVPrefsManager::asyncFlush(std::stop_token quit) {
    cvlog("QVPrefsManager::thread created");
    auto pause = kFirstRetryPause;
    const auto awaitChange = [&] {
        std::unique_lock lock(wakeMutex_);
        const auto changed = [this] { return dirty_.load(); };
        if (writeError_ == 0) {
            pause = kFirstRetryPause;
            return wake_.wait(lock, quit, changed);
        }
        if (!wake_.wait_for(lock, quit, pause, changed) && !quit.stop_requested()) {
            pause = std::min(pause * 2, kLongestRetryPause);
            dirty_ = true;
        }
        return !quit.stop_requested();
    };
    while (awaitChange()) writeIfDirty();
    cvlog("QVPrefsManager::thread quit");
}

void QVPrefsManager::writeIfDirty() {
    const std::lock_guard lock(fileMutex_);
    if (!dirty_.exchange(false)) return;
    const auto [content, changes] = toJson();
    if (path_.empty() || heldBack_) return noteTried(changes);
    // The check ties the save to the user's id, which may come from such a file: a save that outlived its id would
    // fail its check at the next start.
    if (platform::writeKeptFiles() &&
        FileUtil::replaceFile(path_, temporaryPath_, toXml(getVerifyMd5String(content), content))) {
        noteWrite(0);
        return noteTried(changes);
    }
    const int error = errno != 0 ? errno : EIO;
    log("QVPrefsManager::asnycFlush failed, path = %s, error = %d, errno = %s", path_.c_str(), error,
        lastSystemError().c_str());
    noteWrite(error);
    noteTried(changes);
}

void QVPrefsManager::noteWrite(int error) {
    if (writeError_.exchange(error) != 0 || error == 0) return;
    // Told once, on the main thread, until a write succeeds again.
    Director::getInstance()->getScheduler()->post(
        [error] { postNotification(Notify::kPrefWriteFailed, Value(error)); });
}

std::pair<std::string, std::uint64_t> QVPrefsManager::toJson() const {
    std::unique_lock lock(tablesMutex_);
    const std::vector<std::pair<std::string, int>> ints(ints_.begin(), ints_.end());
    const std::vector<std::pair<std::string, std::string>> texts(texts_.begin(), texts_.end());
    const std::uint64_t changes = changes_;
    lock.unlock();

    json::Object object;
    for (const auto& [key, value] : ints) object.add(key, value);
    for (const auto& [key, value] : texts) object.add(key, value);
    return {object.str(), changes};
}

std::string QVPrefsManager::getVerifyMd5String(const std::string& content) const {
    const std::string digest = MD5String(content + '+' + userId_ + '+' + BuildSettings::kPrefsSalt);
    std::string check;
    for (const int position : kCheckPositions) check += digest[position];
    return check;
}

bool QVPrefsManager::verify(const std::string& path) const {
    cvlog("QVPrefsManager::verify");
    const auto bytes = files::read(path);
    const xml::Element root = xml::parse(bytes.value_or(""));
    if (!root) {
        log(!bytes           ? "QVPrefsManager::verify file not exist"
            : bytes->empty() ? "QVPrefsManager::verify file empty"
                             : "QVPrefsManager::verify xmlDoc.Parse failed");
        return false;
    }
    const std::string check = root.child(kCheckElement).text();
    const std::string content = root.child(kContentElement).text();
    if (check.empty() || content.empty()) return false;
    if (check != getVerifyMd5String(content)) {
        // The right value would let whoever edited the file complete the forgery.
        log("QVPrefsManager::verify failed, md5 = %s, expect = %s", "(withheld)", check.c_str());
        postNotification(Notify::kPrefMd5VerifyFailed);
        return false;
    }
    log("QVPrefsManager::verify success");
    return true;
}

/// It may be the only copy of a player's progress, so it neither goes nor displaces one set aside earlier.
std::string QVPrefsManager::setAsideRejectedFile() const {
    const std::string aside = files::freeNameBeside(path_, ".rejected");
    if (std::rename(path_.c_str(), aside.c_str()) == 0) return aside;
    const std::string error = lastSystemError();
    if (!files::exists(path_)) return {};
    log("QVPrefsManager::verify could not set the file aside, path = %s, errno = %s", aside.c_str(), error.c_str());
    // Then at least a copy survives the next write over it.
    const auto bytes = files::read(path_);
    return bytes && files::write(aside, *bytes) ? aside : path_;
}

void QVPrefsManager::loadPref() {
    const std::string bytes = files::read(path_).value_or("");
    if (bytes.empty()) return log("QVPrefsManager::loadPref empty!");
    const xml::Element root = xml::parse(bytes);
    if (!root) return log("QVPrefsManager::loadPref xmlDoc.Parse failed");
    const std::string content = root.child(kContentElement).text();
    if (content.empty() || root.child(kCheckElement).text().empty()) return;

    if (const json::Value values = json::parse(content); values.isObject()) {
        const std::lock_guard lock(tablesMutex_);
        ints_.clear();
        texts_.clear();
        for (const auto& [key, value] : values.members()) {
            if (value.isNumber()) ints_.try_emplace(key, value.asInt());
            if (value.isString()) texts_.try_emplace(key, value.asString());
        }
    }
    log("QVPrefsManager::loadPref success");
}

void QVPrefsManager::backup(const std::string& path) const {
    FileUtil::writeToFile(path, files::read(path_).value_or(""));
    cvlog("QVPrefsManager::backup filePath = %s", path);
}

void QVPrefsManager::restore(const std::string& path) {
    if (!verify(path)) return cvlog("QVPrefsManager::restore filePath = %s, verify failed!", path);
    cvlog("QVPrefsManager::restore filePath = %s, verify success!", path);
    const std::lock_guard lock(fileMutex_);
    if (heldBack_) return cvlog("QVPrefsManager::restore filePath = %s, the rejected save stays", path);
    if (FileUtil::replaceFile(path_, temporaryPath_, files::read(path).value_or(""))) loadPref();
}
