#pragma once

#include <cstdint>
#include <string>

class Session;

/// How a battle went.
struct BattleReport {
    int level = 0;
    std::string outcome; ///< "win", "lose", "stalled", or "left" for the intro, which ends without a verdict
    int lives = 0;
    int wave = 0;
    double battleSeconds = 0;
    double wallSeconds = 0;
    std::uint64_t checksum = 0; ///< over the units' state in every step

    std::string json() const;
};

struct BotStyle {
    bool idle = false;    ///< only calls the waves
    std::string onlyKind; ///< of tower; empty for a mix
    /// Does what a lesson's hint shows, by touches, and waits while the lesson holds the player's hands, in place of
    /// putting the lesson away unheeded.
    bool answersLessons = false;
};

/// Plays the running battle to its end with a player's means, but without props, revivals or purchases.
class Bot {
public:
    explicit Bot(Session& session, BotStyle style = {}) : session_(session), style_(std::move(style)) {}

    BattleReport play();

private:
    void closeInterruptions();
    /// Does what the lesson in view asks, if the bot heeds lessons; false if it has not.
    bool answerLesson();
    /// While a lesson keeps the player's hands off the battle, the bot makes no move of its own either.
    bool isHeldByLesson() const;

    Session& session_;
    BotStyle style_;
};
