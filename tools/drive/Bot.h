#pragma once

#include <cstdint>
#include <string>

class Session;

/// How a battle went.
struct BattleReport {
    int level = 0;
    std::string outcome; ///< "win", "lose" or "stalled"
    int lives = 0;
    double battleSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t checksum = 0; ///< over the units' state in every step

    std::string json() const;
};

/// Plays the running battle to its end with a player's means, but without props, revivals or purchases.
class Bot {
public:
    /// An idle bot only calls the waves.
    explicit Bot(Session& session, bool idle = false) : session_(session), idle_(idle) {}

    BattleReport play();

private:
    void closeInterruptions();
    void spendWood();

    Session& session_;
    bool idle_;
};
