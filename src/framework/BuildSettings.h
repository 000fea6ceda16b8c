#pragma once

// The keys and salts of a build. Each can be replaced by a compile definition of the same name; the game, the packer
// and the server must be built with the same ones.

#ifndef FENBROOK_RESOURCE_KEY
#define FENBROOK_RESOURCE_KEY "6B1F0C93D7A24E58B30C7F61E9D2485A"
#endif
#ifndef FENBROOK_PREFS_SALT
#define FENBROOK_PREFS_SALT "reed"
#endif
#ifndef FENBROOK_RANK_USER_ID_SALT
#define FENBROOK_RANK_USER_ID_SALT "sedge"
#endif
#ifndef FENBROOK_CRASH_KEY_GOOGLE_PLAY
#define FENBROOK_CRASH_KEY_GOOGLE_PLAY "3e8d51a07c2b49f6a1d04b9e72c5f318"
#endif
#ifndef FENBROOK_CRASH_KEY
#define FENBROOK_CRASH_KEY "c47a09e2b65d4183f0e7a2d95b1c6e40"
#endif

#include <string>

namespace BuildSettings {

inline constexpr char kPrefsSalt[] = FENBROOK_PREFS_SALT;
inline constexpr char kRankUserIdSalt[] = FENBROOK_RANK_USER_ID_SALT;
inline constexpr char kCrashKeyGooglePlay[] = FENBROOK_CRASH_KEY_GOOGLE_PLAY;
inline constexpr char kCrashKey[] = FENBROOK_CRASH_KEY;

/// The key of the enciphered data files, in the lower case in which the cipher takes it.
inline std::string resourceKey() {
    std::string key = FENBROOK_RESOURCE_KEY;
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return key;
}

} // namespace BuildSettings
