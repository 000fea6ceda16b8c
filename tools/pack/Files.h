#pragma once

#include <filesystem>
#include <string>

/// Whole files, plain or under the game's resource cipher. Every function throws std::runtime_error when it fails.
namespace pack {

std::string readFile(const std::filesystem::path& path);
std::string readEnciphered(const std::filesystem::path& path);
void writeEnciphered(const std::filesystem::path& path, const std::string& plain);

} // namespace pack
