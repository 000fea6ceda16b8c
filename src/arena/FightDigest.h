#pragma once

#include <string>

#include "framework/MD5.h"

/// The tunable that holds the salt shared with the server, which proves a fight's result. The server reads it from
/// the same tunables as the game.
inline constexpr char kFightSaltKey[] = "arena_fight_salt";

/// What proves a fight's result to the server. `salt` came with the defender's defence; `sharedSalt` is the tunable.
inline std::string fightDigest(const std::string& attacker, const std::string& salt, const std::string& sharedSalt,
                               const std::string& defender) {
    return MD5String(attacker + salt + sharedSalt + defender);
}
