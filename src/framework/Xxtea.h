#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using XxteaKey = std::array<std::uint32_t, 4>;

/// The XXTEA block cipher, in place. A single word is left unchanged.
void xxtea_long_encrypt(std::span<std::uint32_t> words, const XxteaKey& key);
void xxtea_long_decrypt(std::span<std::uint32_t> words, const XxteaKey& key);

/// Enciphers the bytes, followed by a word with their count, under the first 16 characters of the key.
/// Fails only for a shorter key.
std::optional<std::string> xxtea_encrypt(std::string_view plain, std::string_view key);
/// Also fails when the deciphered count is implausible, which is how a wrong key or a damaged file shows.
std::optional<std::string> xxtea_decrypt(std::string_view enciphered, std::string_view key);
