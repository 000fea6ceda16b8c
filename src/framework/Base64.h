#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// RFC 4648 with the standard alphabet. Decoding is lenient: a stray character counts as 0, and an incomplete last
/// group is ignored.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    static std::string decode(std::string_view text);
    /// A string ends in a zero byte anyway, so these are all one.
    static std::string decodeAsString(std::string_view text) { return decode(text); }
    static std::string decodeAsCString(std::string_view text) { return decode(text); }
};

} // namespace corvane
