#pragma once

#include <string>
#include <vector>

#include "framework/QVValue.h"

namespace json {
class Value;
}

/// One arena player as the server describes it.
struct ArenaItem {
    /// A missing text is emptied, and a missing number stays as it was.
    void parse(const json::Value& value);

    std::string did;
    std::string name;
    std::string region;
    std::string minVersion;
    QVValue<int> rank{-1};
    int wins = 0;
    int losses = 0;
    int level = 1;
    QVValue<int> power;
    QVValue<int> score;
};

/// One past fight of the player's. The prefix "a" is the attacker, "d" the defender and "e" the other player.
struct ArenaHistoryItem {
    void parse(const json::Value& value);

    std::string aname;
    std::string dname;
    std::string adid;
    std::string ddid;
    std::string eregion;
    int time = 0;
    int result = -1; ///< 1 when the player gained by it
    int rankdelta = 0;
    int scoredelta = 0;
    int elevel = 1;
    int escore = 0;
    int epower = 0;
};

/// The server's answer to a submitted fight.
struct ArenaMatchResult {
    static constexpr int kAccepted = 0;
    static constexpr int kNoStatus = -1;

    /// A missing score or rank stays as it was.
    void parse(const json::Value& value);

    int status = kNoStatus;
    QVValue<int> score;
    QVValue<int> rank;
};

struct ArenaRankInfo {
    void parse(const json::Value& value);

    std::vector<ArenaItem> rank;
};
