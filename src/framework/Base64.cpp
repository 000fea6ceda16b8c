/*
 * Converts bytes to padded Base64 text and back, three bytes to four characters at a time, through
 * one 24-bit group.
 */
#include "framework/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace corvane {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet, "=" among them, keep the value 0, so decode reads padding as
// zero bits and never reports bad input.
constexpr auto kValues = [] {
    std::array<std::uint8_t, 256> values{};
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[kAlphabet[i]] = static_cast<std::uint8_t>(i);
    return values;
}();

} // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= static_cast<std::uint8_t>(bytes[at + i]) << (16 - 8 * i);
        // A group of n bytes fills n + 1 characters, and the rest is padding: "Ma" becomes "TWE=".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string Base64::decode(std::string_view text) {
    // An incomplete last group is dropped, so of six characters only four are decoded.
    text.remove_suffix(text.size() % 4);
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 4) {
        std::uint32_t group = 0;
        for (const std::uint8_t c : text.substr(at, 4)) group = group << 6 | kValues[c];
        bytes += {static_cast<char>(group >> 16), static_cast<char>(group >> 8), static_cast<char>(group)};
    }
    // Each group has yielded three bytes, so every "=" at the end takes one back: "TWE=" gives two
    // bytes.
    if (text.ends_with('=')) bytes.pop_back();
    if (text.ends_with("==")) bytes.pop_back();
    return bytes;
}

} // namespace corvane
