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

/// How a language picks the form of a word that a figure counts.
enum class PluralRule {
    OneOrOther,       ///< "1 crystal", "0 crystals", "2 crystals"
    ZeroOrOneOrOther, ///< "0 cristal", "1 cristal", "2 cristais"
    Slavic,           ///< "1 кристалл", "2 кристалла", "5 кристаллов", "21 кристалл"
    Invariable        ///< "1顆", "5顆": the word never changes
};

/// The rule that texts are filled by, set with the language of the texts.
void setPluralRule(PluralRule rule);
PluralRule getPluralRule();
/// How a language writes the digits of a large count: "30,000", "30.000", "10 000" (grouped from five digits on, so
/// "1000"), "30000" (never grouped, with an empty separator).
struct DigitGrouping {
    std::string_view separator;
    int fromDigits = 4;
};
/// The grouping that counts are written with, set with the language of the texts.
void setDigitGrouping(DigitGrouping grouping);
/// `count` with its digits grouped in threes, as the current language writes a count.
std::string groupDigits(long long count);

/// Which of a word's forms follows `count`: 0 for one, then few (or other) and many.
std::size_t pluralForm(PluralRule rule, long long count);
/// `text` with each choice of forms in braces, "{crystal|crystals}", replaced by the form for `count`. A choice
/// lists the forms in the order that `pluralForm` counts them; one with fewer forms gives its last for the rest.
std::string chooseForms(std::string_view text, long long count);

/// Fills a printf format safely, whatever it holds, so a text from a data file may serve as one. A value of another
/// kind than its conversion is converted; a conversion that is unknown (as "%n" is) or has no value stays as it is
/// written. A choice of forms, "{crystal|crystals}", takes the form for the number filled in last before it, as it is
/// printed (a fraction as a fraction), by the current plural rule; one that no number comes before stays as it is
/// written. The flag "'" ("%'d") writes a whole number as a count, its digits grouped as `groupDigits` does. The result
/// is cut at 32766 characters.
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
