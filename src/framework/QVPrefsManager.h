#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "framework/QVValue.h"
#include "framework/Singleton.h"

inline constexpr char QV_PREFS_FILENAME[] = "qvps.xml";
inline constexpr char QV_PREFS_TEMP_FILENAME[] = "qvps_temp.xml";

/// Every saved value of the current user: a table of ints and a table of texts, kept in one file whose check value
/// ties it to that user. A thread of the store's own writes the file, woken at most once a frame, and replaces it
/// whole. A write that fails is tried again, after a pause that grows, at the next change, and when the game goes to
/// the background or ends; the first failure after a good write posts `Notify::kPrefWriteFailed` with the system's
/// error number. Game code goes through `CVUserDefault`.
class QVPrefsManager : public Singleton<QVPrefsManager> {
public:
    ~QVPrefsManager();

    /// Opens a user's store, in a folder of the writable path that is empty or ends in "/". A file that fails its
    /// check is set aside, the store starts empty, and `Notify::kPrefRejected` tells where the file is kept.
    void init(const std::string& folder, const std::string& userId);
    /// True when a file that failed its check could be neither moved nor copied aside: it is kept where it is, and
    /// nothing is written over it until the store is opened again.
    bool isHeldBack() const { return heldBack_; }

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const { return getInt(key, fallback) == 1; }
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    long long getInt64(const std::string& key, long long fallback = 0) const;
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value) { setInt(key, value); }
    void setString(const std::string& key, const std::string& value);
    /// As `setString`, for a value that holds credentials: the log does not show it.
    void setSecretString(const std::string& key, const std::string& value);
    void setInt64(const std::string& key, long long value);

    /// Asks for what has changed to be written after this frame.
    void flush();
    /// While it is on, every change asks for that.
    void setAutoFlush(bool on);
    bool getNeedFlush() const { return needFlush_; }
    void setNeedFlush(bool need) { needFlush_ = need; }
    /// Wakes the writer now.
    void didFlush();
    /// Writes what has changed, or what a failed write left unwritten, before it returns, for when no further frame may
    /// come.
    void saveNow();
    /// The system's error number of the last write, if that failed; 0 once one succeeds.
    int getWriteError() const { return writeError_; }
    /// Writes what has changed, and stops the writer.
    void waitForQuit();
    /// Runs `then` on the main thread in a later frame, once a write that holds every change made so far has been
    /// tried; whether it succeeded is told as any write's failure is. Never after `waitForQuit`.
    void whenWritten(std::function<void()> then);
    /// Asks the writer for what has changed and waits until the writes that `whenWritten` waits for have been tried and
    /// what waits for them is posted, so that the coming frame runs it: for runs that are to come out the same each
    /// time.
    void waitUntilWritten();

    void backup(const std::string& path) const;
    /// Takes only a copy that this user wrote.
    void restore(const std::string& path);

private:
    template <class T>
    using Table = std::map<std::string, QVValue<T>>;

    template <class T>
    T get(const Table<T>& table, const std::string& key, const T& fallback) const;
    template <class T>
    void set(Table<T>& table, const std::string& key, const T& value);

    bool verify(const std::string& path) const;
    /// Where the file is kept then; empty when there was none.
    std::string setAsideRejectedFile() const;
    void loadPref();
    void onAfterDraw();
    void asyncFlush(std::stop_token quit);
    void writeIfDirty();
    void noteWrite(int error);
    /// The writes up to `changes` have been tried.
    void noteTried(std::uint64_t changes);
    void postWrittenWaiters();
    void runWrittenWaiters();
    /// With the number of changes that it holds.
    std::pair<std::string, std::uint64_t> toJson() const;
    std::string getVerifyMd5String(const std::string& content) const;

    std::string userId_;
    std::string path_;
    std::string temporaryPath_;

    mutable std::mutex tablesMutex_;
    Table<int> ints_;
    Table<std::string> texts_;

    std::atomic<bool> dirty_ = false;
    /// Changes made, those that a write has been tried with, and those tried whose waiters have been handed to the main
    /// thread.
    std::uint64_t changes_ = 0;
    std::atomic<std::uint64_t> tried_ = 0;
    std::atomic<std::uint64_t> announced_ = 0;
    /// Kept on the main thread: what runs once the changes up to its count have been tried.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> writtenWaiters_;
    std::atomic<bool> hasWrittenWaiters_ = false;
    std::atomic<bool> needFlush_ = false;
    std::atomic<int> writeError_ = 0;
    std::atomic<bool> heldBack_ = false;
    bool autoFlush_ = true;
    engine::Subscription afterDraw_;

    /// Held from copying the tables to replacing the file, so that an older copy never lands on a newer one.
    std::mutex fileMutex_;
    std::mutex wakeMutex_;
    std::condition_variable_any wake_;
    std::jthread writer_;
};
