#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// What the game asks of the machine. The host may answer in the machine's place, which makes a run repeatable.
namespace engine::platform {

/// Microseconds since 1970.
std::int64_t wallClockMicroseconds();
inline std::int64_t wallClockSeconds() { return wallClockMicroseconds() / 1'000'000; }
void setWallClock(std::function<std::int64_t()> microseconds);

/// The seed for the game's random numbers: the clock's seconds, unless the host has fixed one.
std::uint32_t randomSeed();
void setRandomSeed(std::uint32_t seed);

/// Whether loading is done on the spot rather than on other threads, so that it takes the same frames in every run.
bool loadsInStep();
void setLoadsInStep(bool inStep);

void showMessageBox(const std::string& text, const std::string& title);
void setMessageBox(std::function<void(const std::string& text, const std::string& title)> show);

/// Plain settings in the writable folder, written at each change.
std::string getSetting(const std::string& key, const std::string& fallback = {});
void setSetting(const std::string& key, const std::string& value);

} // namespace engine::platform
