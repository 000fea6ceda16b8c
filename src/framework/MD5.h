#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The state of an RFC 1321 digest in the making.
struct MD5Context {
    std::array<std::uint32_t, 4> state{};
    std::uint64_t byteCount = 0;
    std::array<std::uint8_t, 64> block{};
};
using MD5Digest = std::array<std::uint8_t, 16>;

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, std::string_view bytes);
/// Leaves the context cleared.
MD5Digest MD5Final(MD5Context& context);
/// The digest as 32 lower-case hexadecimal characters.
std::string MD5String(std::string_view bytes);
