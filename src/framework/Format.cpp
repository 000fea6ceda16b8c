/*
 * Fills printf patterns from typed values, picks word forms that agree with a number, and reads
 * numbers out of text. `formatList` walks the pattern from left to right: `parseConversion` checks
 * a conversion, `convert` prints the next value, and `figureOf` notes the number as printed, so
 * that a later choice in braces can be settled by `formOf`. The plural rule and the digit grouping
 * are shared by the whole process in two separate atomics, so they do not change together; set
 * both before filling texts in a new language.
 */
#include "framework/Format.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace corvane {
namespace {

constexpr std::size_t kMaxLength = 32766;
constexpr std::string_view kDigits = "0123456789";

/// A conversion as written, but for its length modifier: the value's own type says that.
struct Conversion {
    std::string prefix;   ///< "%", the flags, the width and the precision; without "'"
    bool grouped = false; ///< the "'" flag: a count, its digits grouped
    char kind = 0;
    std::size_t length = 0; ///< of the whole conversion in the pattern
};

/// Reads the conversion that `text` begins with. A blank is no flag here, so that "50% slower" stays a plain text.
std::optional<Conversion> parseConversion(std::string_view text) {
    // Index 0 holds the "%", so reading starts behind it.
    std::size_t at = 1;
    // Moves past at most `most` of the given characters. The minimum also turns npos, the answer
    // when the rest of the text consists of them, into the end of the text.
    const auto skip = [&](std::string_view characters, std::size_t most) {
        at = std::min({text.find_first_not_of(characters, at), at + most, text.size()});
    };
    std::string flags;
    for (const std::size_t start = at;
         at < text.size() && at < start + 5 && std::string_view("-+#0'").find(text[at]) != std::string_view::npos;
         ++at) {
        flags += text[at];
    }
    // The "'" flag is taken out because `groupDigits` does the grouping, not snprintf.
    const bool grouped = flags.find('\'') != std::string::npos;
    std::erase(flags, '\'');
    const std::size_t widthAt = at;
    // Three digits bound how much a single conversion can print. "%1000d" is refused: "100" is
    // read as the width, and the "0" behind it is no conversion letter.
    skip(kDigits, 3);
    if (at < text.size() && text[at] == '.') {
        ++at;
        skip(kDigits, 3);
    }
    const std::string prefix = "%" + flags + std::string(text.substr(widthAt, at - widthAt));
    // Length modifiers are read but left out of the prefix; `convert` puts "ll" there for whole
    // numbers, which are held as long long.
    skip("hlz", 2);
    // The accepted letters are those for which `convert` supplies a value of the matching type. A
    // "*" ends up here too and is refused, since snprintf would take a further argument for it.
    if (at == text.size() || std::string_view("diuxXocfeEgGs").find(text[at]) == std::string_view::npos) return {};
    return Conversion{prefix, grouped, text[at], at + 1};
}

// Prints twice: the first call measures, the second writes. A negative result, snprintf's sign of
// failure, gives an empty text. `value` must have the type that the conversion names, because
// nothing checks it here.
template <class T>
std::string print(const std::string& conversion, T value) {
    std::string text(std::max(0, std::snprintf(nullptr, 0, conversion.c_str(), value)), '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    std::snprintf(text.data(), text.size() + 1, conversion.c_str(), value);
    return text;
}

// Casting a double beyond the range of long long is undefined, so it is held within 9e18, just
// inside the limit of about 9.22e18; NaN becomes 0.
long long truncated(double number) {
    return std::isnan(number) ? 0 : static_cast<long long>(std::clamp(number, -9e18, 9e18));
}

// The value's type decides first, then the letter. A text is printed as it is under any letter but
// "s", a fraction under "%d" is cut toward zero (2.9 gives 2), and a whole number under "%f" is
// widened to double.
std::string convert(const Conversion& conversion, const FormatArg& argument) {
    const auto& [prefix, grouped, kind, length] = conversion;
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
        // The copy supplies the terminator that "%s" needs and a string_view may lack.
        return kind == 's' && prefix != "%" ? print(prefix + 's', std::string(*text).c_str()) : std::string(*text);
    }
    const auto* integer = std::get_if<long long>(&argument.value);
    const double real = integer ? static_cast<double>(*integer) : std::get<double>(argument.value);
    const long long whole = integer ? *integer : truncated(real);
    switch (kind) {
        case 's': return integer ? std::to_string(whole) : print("%g", real);
        case 'c': return std::string(1, static_cast<char>(whole));
        case 'd':
        case 'i':
            // Width, precision and the other flags have no effect on a grouped count.
            if (grouped) return groupDigits(whole);
            return print(prefix + "ll" + kind, whole);
        case 'u':
        case 'o':
        case 'x':
        case 'X': return print(prefix + "ll" + kind, whole);
        default: return print(prefix + kind, real);
    }
}

// from_chars accepts neither leading white space nor a "+", so both are skipped first. It leaves
// `number` at 0 when no number follows or when the number does not fit T.
template <class T>
T leadingNumber(std::string_view text) {
    const char* first = text.data();
    const char* const last = first + text.size();
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r'))) ++first;
    if (first != last && *first == '+') ++first;
    T number{};
    std::from_chars(first, last, number);
    return number;
}

std::atomic<PluralRule> currentRule = PluralRule::OneOrOther;

/// The separator, three bytes of UTF-8 at most, and from how many digits on it is written: small enough to be held
/// without a lock.
struct Grouping {
    char separator[4] = ",";
    int fromDigits = 4;
};
// Holds as long as the struct stays small; a longer separator array could make the atomic take a
// lock and stop the build here.
static_assert(std::atomic<Grouping>::is_always_lock_free);
std::atomic<Grouping> currentGrouping{Grouping{}};

/// The forms of the choice that `text` begins with, "{one|other}", without the braces; none when it is no choice.
std::optional<std::string_view> choiceAtStart(std::string_view text) {
    // The search stops at the first brace or "%", so a choice can contain neither a nested choice
    // nor a conversion. For "{a|b}" it stops at 4, and the forms are "a|b".
    const std::size_t end = text.find_first_of("{}%", 1);
    if (end == std::string_view::npos || text[end] != '}') return {};
    const std::string_view forms = text.substr(1, end - 1);
    if (forms.find('|') == std::string_view::npos) return {};
    return forms;
}

/// A figure as it is printed: its whole part, and whether digits follow its point.
struct Figure {
    long long whole = 0;
    bool fraction = false;
};

/// A fraction takes the form that no whole number ends in one for: "1.5 crystals", "1,5 кристалла", "1,5 cristal".
std::size_t formOf(PluralRule rule, const Figure& figure) {
    if (!figure.fraction) return pluralForm(rule, figure.whole);
    switch (rule) {
        case PluralRule::OneOrOther: return 1;
        case PluralRule::ZeroOrOneOrOther: return pluralForm(rule, figure.whole);
        case PluralRule::Slavic: return 1;
        case PluralRule::Invariable: break;
    }
    return 0;
}

// Drops one form per step and stops at the last: form 2 of "a|b" gives "b", form 0 gives "a".
std::string_view formOf(std::string_view forms, std::size_t form) {
    for (; form > 0; --form) {
        const std::size_t bar = forms.find('|');
        if (bar == std::string_view::npos) break;
        forms.remove_prefix(bar + 1);
    }
    return forms.substr(0, forms.find('|'));
}

/// The figure that `printed` shows for a number: a fraction counts as it is printed, not as it is held, so that
/// "%.0f" of 0.4 counts as 0 and "%.1f" of 1 ("1.0") as a fraction.
std::optional<Figure> figureOf(const FormatArg& argument, std::string_view printed) {
    if (const auto* integer = std::get_if<long long>(&argument.value)) return Figure{*integer};
    const auto* real = std::get_if<double>(&argument.value);
    if (!real) return {};
    // With an exponent the printed digits are not the figure: "1e+06" would count as 1. The value
    // as held is used instead.
    if (printed.find_first_of("eE") != std::string_view::npos) {
        return Figure{truncated(std::round(*real)), std::round(*real) != *real};
    }
    // For "-2.50" the whole part is 2 and the decimals are "50", so it is a fraction. The sign is
    // dropped, which does no harm as `pluralForm` goes by the magnitude. "inf" and "nan" have no
    // digits and count as 0.
    const std::size_t first = std::min(printed.find_first_of(kDigits), printed.size());
    const std::size_t point = std::min(printed.find_first_not_of(kDigits, first), printed.size());
    Figure figure{leadingNumber<long long>(printed.substr(first, point - first))};
    if (point < printed.size() && (printed[point] == '.' || printed[point] == ',')) {
        const std::string_view decimals = printed.substr(point + 1);
        const std::size_t end = std::min(decimals.find_first_not_of(kDigits), decimals.size());
        figure.fraction = end > 0;
    }
    return figure;
}

} // namespace

void setPluralRule(PluralRule rule) { currentRule = rule; }

void setDigitGrouping(DigitGrouping grouping) {
    // The separator is copied, so the caller's text need not outlive this call. Bytes after the
    // third are dropped.
    Grouping kept;
    const std::size_t length = std::min(grouping.separator.size(), sizeof kept.separator - 1);
    std::copy_n(grouping.separator.data(), length, kept.separator);
    kept.separator[length] = '\0';
    kept.fromDigits = grouping.fromDigits;
    currentGrouping = kept;
}

std::string groupDigits(long long count) {
    // One load, so that the separator and the threshold belong to the same setting.
    const Grouping grouping = currentGrouping;
    std::string digits = std::to_string(count);
    const std::size_t first = count < 0 ? 1 : 0;
    const std::string_view separator = grouping.separator;
    if (separator.empty() || static_cast<int>(digits.size() - first) < grouping.fromDigits) return digits;
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. `first` keeps a separator from following the minus
    // sign, as in -123456, which gives -123,456.
    for (std::size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, separator);
    return digits;
}

PluralRule getPluralRule() { return currentRule; }

std::size_t pluralForm(PluralRule rule, long long count) {
    // Negating as unsigned also works for the lowest long long, whose magnitude has no signed
    // counterpart.
    const unsigned long long figure = count < 0 ? 0ull - static_cast<unsigned long long>(count) : count;
    switch (rule) {
        case PluralRule::OneOrOther: return figure == 1 ? 0 : 1;
        case PluralRule::ZeroOrOneOrOther: return figure <= 1 ? 0 : 1;
        case PluralRule::Slavic: {
            // 21 has units 1 and tens 2 and takes form 0; 22 takes form 1; 25 takes form 2. The
            // teens go first: 11 and 112 have tens 1 and take form 2 whatever their units.
            const auto units = figure % 10;
            const auto tens = figure % 100 / 10;
            if (tens == 1 || units == 0 || units >= 5) return 2;
            return units == 1 ? 0 : 1;
        }
        case PluralRule::Invariable: break;
    }
    return 0;
}

std::string chooseForms(std::string_view text, long long count) {
    std::string chosen;
    while (!text.empty()) {
        const std::size_t brace = std::min(text.find('{'), text.size());
        chosen += text.substr(0, brace);
        text.remove_prefix(brace);
        if (text.empty()) break;
        if (const auto forms = choiceAtStart(text)) {
            chosen += formOf(*forms, pluralForm(currentRule, count));
            // The 2 stands for the braces, which `forms` leaves out.
            text.remove_prefix(forms->size() + 2);
        } else {
            // No choice starts here, so the brace is plain text, and the scan goes on right behind
            // it.
            chosen += '{';
            text.remove_prefix(1);
        }
    }
    return chosen;
}

// Filling "%d {crystal|crystals}" with 3 prints "3", notes the figure 3, copies the blank and then
// picks "crystals". Digits written in the pattern itself are not noted. Values left over at the
// end are ignored.
std::string formatList(std::string_view pattern, FormatArgs values) {
    std::string text;
    const FormatArg* next = values.begin();
    std::optional<Figure> lastNumber;
    while (!pattern.empty() && text.size() < kMaxLength) {
        std::size_t used = std::min(pattern.find_first_of("%{"), pattern.size());
        if (used > 0) {
            text += pattern.substr(0, used);
        } else if (pattern[0] == '{') {
            const auto forms = choiceAtStart(pattern);
            if (forms && lastNumber) {
                text += formOf(*forms, formOf(currentRule, *lastNumber));
                used = forms->size() + 2;
            } else {
                text += '{';
                used = 1;
            }
        } else if (const auto conversion = parseConversion(pattern); conversion && next != values.end()) {
            const std::string printed = convert(*conversion, *next);
            // A text yields no figure, so the number before it stays in force for later choices.
            if (const auto figure = figureOf(*next++, printed)) lastNumber = figure;
            text += printed;
            used = conversion->length;
        } else {
            // Taking just the "%" leaves the rest of a refused conversion to be copied as plain
            // text by the next round.
            text += '%';
            used = pattern.starts_with("%%") ? 2 : 1;
        }
        pattern.remove_prefix(used);
    }
    // The last piece added may run past the limit, which counts bytes.
    text.resize(std::min(text.size(), kMaxLength));
    return text;
}

void qvsprintfWithValist(std::string& out, std::string_view pattern, FormatArgs values) {
    // The result is complete before `out` is assigned, so values that view `out` are still intact
    // while they are read.
    out = formatList(pattern, values);
}

std::string integerToString(int value) { return std::to_string(value); }

std::string longToString(long value) { return std::to_string(value); }

std::string floatToString(float value, int decimals) {
    return decimals >= 1 && decimals <= 4 ? print("%." + std::to_string(decimals) + 'f', double{value}) : "";
}

int getBitOfInteger(int value) { return static_cast<int>(std::to_string(value).size()) - (value < 0 ? 1 : 0); }

// Reads as long long and then clamps: "3000000000" gives 2147483647. A number too long even for
// long long gives 0, as in `toInt64`.
int toInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(toInt64(text), Limits::min(), Limits::max()));
}

long long toInt64(std::string_view text) { return leadingNumber<long long>(text); }

float toFloat(std::string_view text) { return static_cast<float>(leadingNumber<double>(text)); }

} // namespace corvane
