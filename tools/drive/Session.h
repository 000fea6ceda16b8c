#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "host/Host.h"

/// Something that the game was to do or show, and did not.
struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct SessionOptions {
    HostOptions host{.display = HostOptions::Display::None, .size = {960, 576}, .locale = "us"};
    unsigned seed = 1;
    /// The wall clock at the start: a Wednesday noon.
    std::int64_t now = 1'750'248'000;
    /// "fresh", "veteran", or the campaign level that the player is about to play.
    std::string profile = "fresh";
    /// What the taps and drags come from.
    engine::Pointer pointer = engine::Pointer::Finger;
};

/// One run of the real game on a fixed step and a wall clock of its own, so that it can be repeated exactly.
/// Like the host, a process has one. Positions are in design units.
class Session {
public:
    static constexpr float kStep = 1.0f / 60;

    /// Starts the game and waits for its first screen.
    explicit Session(const SessionOptions& options = {});
    ~Session();

    Host& host() { return *host_; }

    void step();
    void wait(float seconds);
    /// Steps until the condition holds; false if it has not within that time.
    bool waitUntil(const std::function<bool()>& holds, float seconds);
    /// Moves the wall clock without running a frame.
    void skip(double seconds);

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void pressBack();

    /// Enters a level by its index and waits for the battle. Without names it takes the player's line-up.
    void startBattle(int levelIndex, const std::vector<std::string>& heroes = {});
    bool isInBattle() const;

    void saveScreenshot(const std::filesystem::path& file);
    /// What the game has asked for and the content lacks, such as "picture a.png".
    const std::set<std::string>& getMissing() const { return missing_; }
    /// Throws a `DriveError` that names it all, if there is any.
    void requireNothingMissing() const;

private:
    std::filesystem::path temporaryFolder_;
    std::unique_ptr<Host> host_;
    std::set<std::string> missing_;
    bool drawsEveryFrame_;
    engine::Pointer pointer_;
};
