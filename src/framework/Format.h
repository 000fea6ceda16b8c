#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

template <class T>
class QVValue;

namespace corvane {

/// One value for a format: a whole number, a fraction or a text.
struct FormatArg {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T number) : value(static_cast<long long>(number)) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "(null)")) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}
    template <class T>
    requires std::is_arithmetic_v<T> FormatArg(const QVValue<T>& number) : FormatArg(number.getValue()) {}

    std::variant<long long, double, std::string_view> value;
};
using FormatArgs = std::initializer_list<FormatArg>;

/// Fills a printf format safely, whatever it holds, so a text from a data file may serve as one. A value of another
/// kind than its conversion is converted; a conversion that is unknown (as "%n" is) or has no value stays as it is
/// written. The result is cut at 32766 characters.
std::string formatList(std::string_view pattern, FormatArgs values);

template <class... Args>
std::string format(std::string_view pattern, const Args&... values) {
    return formatList(pattern, {FormatArg(values)...});
}

/// The same into `out`, which may itself be among the values.
void qvsprintfWithValist(std::string& out, std::string_view pattern, FormatArgs values);
template <class... Args>
void qvsprintf(std::string& out, std::string_view pattern, const Args&... values) {
    qvsprintfWithValist(out, pattern, {FormatArg(values)...});
}

std::string integerToString(int value);
std::string longToString(long value);
/// With one to four decimals; the empty text for any other count.
std::string floatToString(float value, int decimals);
/// The number of decimal digits, without the sign.
int getBitOfInteger(int value);

/// The number that a text begins with, after any white space; 0 when there is none.
int toInt(std::string_view text);
long long toInt64(std::string_view text);
float toFloat(std::string_view text);

} // namespace corvane
