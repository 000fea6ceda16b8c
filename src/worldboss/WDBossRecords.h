#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/QVValue.h"

namespace json {
class Value;
}

/// A figure for each of the boss's five parts: its health, or the damage done to it.
using WDBossParts = std::array<QVValue<long>, 5>;

/// The "status" of a war in the server's replies.
namespace WarStatus {
inline constexpr int kUnknown = -1;
inline constexpr int kClosed = 0;
inline constexpr int kOpen = 1;
} // namespace WarStatus

/// What the server says of the running war, or between wars of the next.
struct WDBossMatchInfo {
    /// False, and no change, unless the value is an object with five health values, or without any after one with.
    bool parse(const json::Value& value);

    int status = WarStatus::kUnknown;
    int boss_id = 1;
    /// The least version of the game that may join.
    std::string version;
    std::optional<WDBossParts> hp;
    /// By the server's clock. All times are seconds.
    int starttime = 0;
    int last = 0;
    int war_id = -1;
    int post_interval = 10;
    /// How many players have fought.
    int count = 0;
    bool dead = false;
};

/// The boss after all players' damage.
struct WDBossStatus {
    /// False, and no change, unless the value is an object with five health values.
    bool parse(const json::Value& value);

    int status = WarStatus::kClosed;
    bool dead = false;
    std::optional<WDBossParts> hpLeft;
};

/// The player who dealt the killing blow; all empty while the boss lives.
struct WdBossTerminator {
    void parse(const json::Value& value);

    std::string did;
    std::string name;
    std::string region;
};

struct WDBossRankItem {
    void parse(const json::Value& value);

    std::string name;
    std::string region;
    QVValue<long> damage;
};

/// The ranking of one war, which is final once that is closed.
struct WDBossRankInfo {
    void parse(const json::Value& value);
    void reset() { *this = {}; }

    int status = WarStatus::kClosed;
    QVValue<int> myRank; ///< 0 for none
    QVValue<int> myDamage;
    int warId = 0;
    WdBossTerminator terminator;
    std::vector<WDBossRankItem> rankList;
};
