#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// True when the texts are equal but for the case of ASCII letters.
bool strcmpNoCase(std::string_view a, std::string_view b);
/// The pieces read as lines: a trailing delimiter adds no empty piece, and the empty text has none.
std::vector<std::string> split(std::string_view text, char delimiter);
/// The numbers of a list such as "[1,2,3]"; empty for anything else.
std::vector<int> intArrayFromString(std::string_view text);

} // namespace corvane

namespace strutil {

inline constexpr char kBlanks[] = " \n\t";

/// Every piece between the delimiters, empty ones too; there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
std::string joint(const std::vector<std::string>& pieces, std::string_view separator);
void trim(std::string& text, std::string_view characters = kBlanks);
/// Removes the white space at both ends in place, and returns the new length.
int trim(char* text);
/// True when the text holds nothing but blanks.
bool empty(std::string_view text);
void toLowercase(std::string& text);
std::string toLowercase2(std::string text);
bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
/// What stands before the first "/".
std::string getParentPath(std::string_view path);
/// One wide character for each byte.
std::wstring string2wstring(std::string_view text);

char ToHex(int digit);
/// -1 for a character that is no hexadecimal digit.
int FromHex(char digit);
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

/// A number as the server signs it: a five-character tag, the field (100 to 999), then the value.
std::string encryptString(std::string_view key, long value, int field);
/// The value of a signed number; 0 when its tag is wrong.
long decodeValue(std::string_view encoded, std::string_view key);

} // namespace strutil
