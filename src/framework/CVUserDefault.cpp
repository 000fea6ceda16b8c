/*
 * Passes each call on to the one `QVPrefsManager`, so this class holds no values itself, only the
 * user id that `init` hands over. The id must therefore be set before `init`. Setters change the
 * store, and callers ask for the writing with `flush`.
 */
#include "framework/CVUserDefault.h"

#include "framework/Log.h"
#include "framework/QVPrefsManager.h"

namespace corvane {
namespace {

QVPrefsManager& store() { return *QVPrefsManager::getInstance(); }

} // namespace

void CVUserDefault::init(const std::string& folder) {
    cvlog("CVUserDefault::init");
    store().init(folder, _globalKey);
    // With automatic flushing off, several changes can share one write, but a caller that forgets
    // `flush` has not asked for its changes to be saved.
    store().setAutoFlush(false);
}

void CVUserDefault::flush() { store().flush(); }
void CVUserDefault::whenWritten(std::function<void()> then) { store().whenWritten(std::move(then)); }

int CVUserDefault::getIntForKey(const std::string& key, int fallback) { return store().getInt(key, fallback); }
void CVUserDefault::setIntForKey(const std::string& key, int value) { store().setInt(key, value); }

// Flags are kept as text, which lets a missing or empty entry be told from a stored false. Only
// the exact text "true" counts as true: "1" or "TRUE" gives false, not the fallback.
bool CVUserDefault::getBoolForKey(const std::string& key, bool fallback) {
    const std::string text = store().getString(key);
    return text.empty() ? fallback : text == "true";
}

void CVUserDefault::setBoolForKey(const std::string& key, bool value) {
    store().setString(key, value ? "true" : "false");
}

std::string CVUserDefault::getStringForKey(const std::string& key, const std::string& fallback) {
    return store().getString(key, fallback);
}

void CVUserDefault::setStringForKey(const std::string& key, const std::string& value) { store().setString(key, value); }

long long CVUserDefault::getEncryptInt64ForKey(const std::string& key, long long fallback) {
    return store().getInt64(key, fallback);
}

void CVUserDefault::setEncryptInt64ForKey(const std::string& key, long long value) { store().setInt64(key, value); }

// Reads the same entry as `getStringForKey`, so the two can be mixed on one key.
std::string CVUserDefault::getEncryptStringForKey(const std::string& key, const std::string& fallback) {
    return getStringForKey(key, fallback);
}

void CVUserDefault::setSecretStringForKey(const std::string& key, const std::string& value) {
    store().setSecretString(key, value);
}

void CVUserDefault::setEncryptStringForKey(const std::string& key, const std::string& value) {
    setStringForKey(key, value);
}

void CVUserDefault::backupPref(const std::string& path) { store().backup(path); }
void CVUserDefault::restorePref(const std::string& path) { store().restore(path); }

long long CVUserDefault::atoll(const std::string& text) { return toInt64(text); }

} // namespace corvane
