#pragma once

#include <string>

#include "framework/MD5.h"

// The game and the server must be built with the same salt. A compile definition replaces it.
#ifndef FENBROOK_FIGHT_SALT
#define FENBROOK_FIGHT_SALT "bulrushes"
#endif

/// What proves a fight's result to the server. `salt` came with the defender's defence.
inline std::string fightDigest(const std::string& attacker, const std::string& salt, const std::string& defender) {
    return MD5String(attacker + salt + FENBROOK_FIGHT_SALT + defender);
}
