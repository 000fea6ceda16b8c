/*
 * Colours as plain 8-bit channel records, opaque white by default and compared channel by channel,
 * with named constants that carry no alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color4&) const = default;
    // Drops the alpha without blending it in: {255, 0, 0, 128} gives the full {255, 0, 0}.
    constexpr Color3 rgb() const { return {r, g, b}; }
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};

} // namespace engine
