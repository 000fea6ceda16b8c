#pragma once

#include <functional>
#include <string>

namespace corvane {

/// The current user's saved values, by key. A change reaches the file after a `flush` and the end of that frame.
/// The accessors named "Encrypt" are the plain ones by another name: the whole store is protected.
class CVUserDefault {
public:
    /// The current user's id, set before `init`.
    static inline std::string _globalKey;

    /// Opens the store in a folder of the writable path; the folder is empty or ends in "/".
    static void init(const std::string& folder);
    static void flush();
    /// Runs `then` in a later frame, once the file holds every change made so far (or its write has failed).
    static void whenWritten(std::function<void()> then);

    static int getIntForKey(const std::string& key, int fallback = 0);
    static void setIntForKey(const std::string& key, int value);
    static bool getBoolForKey(const std::string& key, bool fallback = false);
    static void setBoolForKey(const std::string& key, bool value);
    static std::string getStringForKey(const std::string& key, const std::string& fallback = {});
    static void setStringForKey(const std::string& key, const std::string& value);
    /// For a value that holds credentials, which the log does not show.
    static void setSecretStringForKey(const std::string& key, const std::string& value);

    static int getEncryptIntForKey(const std::string& key, int fallback = 0) { return getIntForKey(key, fallback); }
    static void setEncryptIntForKey(const std::string& key, int value) { setIntForKey(key, value); }
    static long long getEncryptInt64ForKey(const std::string& key, long long fallback = 0);
    static void setEncryptInt64ForKey(const std::string& key, long long value);
    static std::string getEncryptStringForKey(const std::string& key, const std::string& fallback = {});
    static void setEncryptStringForKey(const std::string& key, const std::string& value);

    static void backupPref(const std::string& path);
    static void restorePref(const std::string& path);
    static void deleteAll() {}
    static long long atoll(const std::string& text);
};

} // namespace corvane
