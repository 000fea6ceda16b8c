#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

/// The machine's own id (systemd's), as 32 hexadecimal digits; empty where it has none or the host has given none.
std::string machineId();
/// An empty optional gives the machine's again.
void setMachineId(std::optional<std::string> id);

/// Writes a small file that the saves rely on, whole, by a draft and a rename, after moving aside whatever else has
/// taken its name. One that cannot be written now is held
/// and written again at each `writeKeptFiles`, which comes before every save, until it is on the disk; till then
/// `readKeptFile` gives the held bytes. False when it is held.
bool keepFile(const std::string& path, const std::string& bytes);
/// False, with `errno` set, while any kept file is still not on the disk.
bool writeKeptFiles();
std::optional<std::string> readKeptFile(const std::string& path);
/// A kept file that the last `writeKeptFiles` could not write though its folder takes writes, as where its name is
/// held by something that can't be moved; empty when the trouble, if any, is the disk's or the folder's.
std::string blockedKeptFile();
/// Drops what is held, as a new process would have nothing held.
void forgetKeptFiles();

/// Plain settings in the writable folder, kept as `keepFile` keeps files.
std::string getSetting(const std::string& key, const std::string& fallback = {});
void setSetting(const std::string& key, const std::string& value);

} // namespace engine::platform
