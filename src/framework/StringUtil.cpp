/*
 * Byte-wise text helpers for comparing, splitting, trimming, URL coding and signing numbers. Case
 * changes touch ASCII letters alone, through one shared function, so the bytes of UTF-8 characters
 * pass unchanged. Both list readers rest on the general split, which gives at least one piece. A
 * signed number is checked by signing it again and comparing the results, so writer and reader
 * must agree on tag length, field width and digest positions.
 */
#include "framework/StringUtil.h"

#include <algorithm>
#include <cstring>

#include "framework/Format.h"
#include "framework/MD5.h"

namespace {

constexpr std::size_t kTagLength = 5;
constexpr std::size_t kFieldLength = 3;
/// The characters of the digest that make a signed number's tag. The server picks the same.
constexpr std::size_t kTagPositions[kTagLength] = {19, 4, 27, 11, 30};

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isUnreserved(char c) {
    return (lowered(c) >= 'a' && lowered(c) <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

} // namespace

namespace corvane {

bool strcmpNoCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, lowered, lowered); }

// The general split never returns an empty list, so `back()` is valid here. One empty last piece
// is dropped: "a,b," gives "a" and "b", while "a,," still gives "a" and "".
std::vector<std::string> split(std::string_view text, char delimiter) {
    auto pieces = strutil::split(text, {&delimiter, 1});
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::vector<int> intArrayFromString(std::string_view text) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    // A missing "[" makes `open` the largest value, so `close < open` covers that case too. For
    // "[1,2,3]" the brackets are at 0 and 6, and the five characters between them are read.
    if (close == std::string_view::npos || close < open) return {};
    const std::string_view list = text.substr(open + 1, close - open - 1);
    if (list.empty() || list.find('[') != std::string_view::npos) return {};
    std::vector<int> numbers;
    for (const std::string& piece : strutil::split(list, ",")) numbers.push_back(toInt(piece));
    return numbers;
}

} // namespace corvane

namespace strutil {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at 0 again and again without shortening the text, so the
    // loop is skipped and the whole text becomes the only piece.
    for (std::size_t at; !delimiter.empty() && (at = text.find(delimiter)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string joint(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

void trim(std::string& text, std::string_view characters) {
    // When every character is to be trimmed, the search gives `npos`, and adding 1 wraps it to 0,
    // which erases the whole text.
    text.erase(text.find_last_not_of(characters) + 1);
    text.erase(0, text.find_first_not_of(characters));
}

int trim(char* text) {
    std::string trimmed = text;
    trim(trimmed, " \t\n\v\f\r");
    // The trimmed text is never longer than the original, so it fits in the caller's buffer; the
    // extra byte is the terminator.
    std::memcpy(text, trimmed.c_str(), trimmed.size() + 1);
    return static_cast<int>(trimmed.size());
}

bool empty(std::string_view text) { return text.find_first_not_of(kBlanks) == std::string_view::npos; }

void toLowercase(std::string& text) { std::ranges::transform(text, text.begin(), lowered); }

std::string toLowercase2(std::string text) {
    toLowercase(text);
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string getParentPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash));
}

std::wstring string2wstring(std::string_view text) {
    std::wstring wide;
    // Going through `unsigned char` keeps bytes above 127 from turning negative before they are
    // widened.
    for (const unsigned char byte : text) wide += static_cast<wchar_t>(byte);
    return wide;
}

char ToHex(int digit) { return "0123456789ABCDEF"[digit & 15]; }

int FromHex(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    const char letter = lowered(digit);
    return letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : -1;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // `ToHex` keeps only the low four bits, so a negative `char` works as well: byte 0xE9
            // becomes "%E9".
            encoded += {'%', ToHex(c >> 4), ToHex(c)};
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must be present and valid; otherwise the "%" is copied as it stands, as in
        // "100%" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() && FromHex(text[i + 1]) >= 0 && FromHex(text[i + 2]) >= 0) {
            decoded += static_cast<char>(FromHex(text[i + 1]) * 16 + FromHex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string encryptString(std::string_view key, long value, int field) {
    // The multiplication binds before the exclusive or: value 5 in field 100 gives 791900 ^ 5 =
    // 791897, and the digest is taken of "791897" followed by the key.
    const std::string digest = MD5String(corvane::format("%ld%s", value ^ field * 7919L, key));
    std::string tag;
    for (const std::size_t position : kTagPositions) tag += digest[position];
    return corvane::format("%s%03d%ld", tag, field, value);
}

long decodeValue(std::string_view encoded, std::string_view key) {
    if (encoded.size() < kTagLength + kFieldLength) return 0;
    const int field = corvane::toInt(encoded.substr(kTagLength, kFieldLength));
    const long value = corvane::toInt64(encoded.substr(kTagLength + kFieldLength));
    // Comparing the whole text, not just the tag, also refuses other spellings of the same number,
    // such as one with leading zeros. A result of 0 may be a genuine 0 or a refusal.
    return encryptString(key, value, field) == encoded ? value : 0;
}

} // namespace strutil
