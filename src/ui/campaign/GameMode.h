#pragma once

/// The names of the game's modes. The first four are also the names of their mission chains.
namespace GameMode {
inline constexpr char kNormal[] = "normal";
inline constexpr char kHard[] = "hard";
inline constexpr char kTask[] = "task";
inline constexpr char kEndless[] = "endless";
inline constexpr char kWorldBoss[] = "worldboss";
inline constexpr char kPvp[] = "pvp";
inline constexpr char kPvpEdit[] = "pvp_edit";
} // namespace GameMode
