/*
 * Works out from the tokens of a C++ expression which kind of printf conversion its value takes:
 * "%d" for whole numbers of whatever width, "%f" for fractions, "%s" for text, and "" when it
 * can't tell. conversionOf takes the expression apart from the outside in and calls itself on the
 * pieces, until a literal, a cast, a known function or a name is left. Names go through ofName to
 * the declarations that declare has gathered, so those have to be added first. An `auto` leads
 * from its declaration back into conversionOf with the initialiser, and the depth handed along
 * ends such circles.
 */
#include "Values.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace pack {
namespace {

// Counted from depth 0, four pairs of parentheses around a 1 still give "%d", while a fifth gives
// "". The limit also stops `auto` names whose initialisers lead back to themselves.
constexpr int kDeepest = 4;

// Angle brackets are not counted, as they may be comparisons; joinTemplates hides those of the
// templates it knows.
bool isOpening(const std::string& token) { return token == "(" || token == "[" || token == "{"; }
bool isClosing(const std::string& token) { return token == ")" || token == "]" || token == "}"; }

/// The parts of the expression between the tokens that `splits` picks at its top level.
template <class Splits>
std::vector<Tokens> split(const Tokens& expression, Splits splits) {
    // There is one part more than there are separators, and a part can be empty.
    std::vector<Tokens> parts(1);
    int depth = 0;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const auto& token = expression[i];
        depth += isOpening(token) - isClosing(token);
        // The first token never separates, so a leading sign stays with its value, and `splits`
        // may look at the token before `i`. `-a * (b + c)` gives `-a` and `(b + c)`, as the plus
        // lies one bracket deep.
        if (depth == 0 && i > 0 && splits(expression, i)) {
            parts.emplace_back();
        } else {
            parts.back().push_back(token);
        }
    }
    return parts;
}

/// Whether the token at `i` is an operator between two values, and no sign or a part of "->".
bool isArithmetic(const Tokens& expression, std::size_t i) {
    // The caller must pass an `i` above 0. In `a * -b` the minus follows another operator and so
    // is a sign, which leaves the two parts `a` and `-b`.
    const auto& token = expression[i];
    if (token != "+" && token != "-" && token != "*" && token != "/" && token != "%") return false;
    if (token == "-" && i + 1 < expression.size() && expression[i + 1] == ">") return false;
    const auto& before = expression[i - 1];
    return !(before == "(" || before == "," || before == "+" || before == "-" || before == "*" || before == "/" ||
             before == "%" || before == "?" || before == ":" || before == "=" || before == "<" || before == "!");
}

/// The kind that the values of a sum, a product or a choice make together.
std::string together(const std::vector<std::string>& kinds) {
    // The order decides: text wins even beside an unknown value, any other unknown makes the
    // result unknown, and one fraction turns whole numbers into "%f".
    if (std::ranges::count(kinds, "%s")) return "%s";
    if (std::ranges::count(kinds, "")) return "";
    return std::ranges::count(kinds, "%f") ? "%f" : "%d";
}

/// Whether the first bracket of the expression closes at its end.
bool wrapsWhole(const Tokens& expression) {
    if (expression.size() < 2 || !isOpening(expression.front())) return false;
    int depth = 0;
    // The last token is left out, so a depth of 0 in here means that the first bracket closed too
    // early, as in `(a) + (b)`.
    for (std::size_t i = 0; i + 1 < expression.size(); ++i) {
        depth += isOpening(expression[i]) - isClosing(expression[i]);
        if (depth == 0) return false;
    }
    return isClosing(expression.back());
}

/// The casts and templates of the expression as single tokens, "static_cast<int>", so that their brackets are no
/// comparisons.
Tokens joinTemplates(const Tokens& expression) {
    static const std::set<std::string> kTemplates = {"static_cast", "std::max", "std::min", "std::clamp",
                                                     "std::chrono::duration_cast"};
    Tokens joined;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        joined.push_back(expression[i]);
        // A listed name without a "<" behind it, such as the plain call `std::max(a, b)`, stays as
        // it is.
        if (!kTemplates.contains(expression[i]) || i + 1 == expression.size() || expression[i + 1] != "<") continue;
        // Takes tokens up to the matching ">", so that `static_cast`, `<`, `int`, `>` become one.
        // The outer loop goes on after that bracket.
        for (int depth = 0; ++i < expression.size();) {
            joined.back() += expression[i];
            depth += (expression[i] == "<") - (expression[i] == ">");
            if (depth == 0) break;
        }
    }
    return joined;
}

std::string ofNumber(const std::string& number) {
    // Hexadecimal digits include e and f, so 0x1e and 0x1f must be told apart before the test for
    // an exponent or suffix, which makes 1e3 and 2f fractions.
    const bool isHex = number.starts_with("0x") || number.starts_with("0X");
    const bool isFraction = !isHex && (number.find_first_of(".eE") != std::string::npos || number.ends_with('f'));
    return isFraction ? "%f" : "%d";
}

} // namespace

// Only pointers to the declarations are kept, so the vector must outlive this object and stay
// unchanged. It should be in source order, since ofName takes the last match of a file.
void Values::declare(const std::string& file, const std::vector<Declaration>& declarations) {
    for (const auto& declaration : declarations) byName_[declaration.name].push_back({file, &declaration});
}

// The order of the steps matters: those that bind loosest come first, so that each later step sees
// a simpler expression. `file` and `line` tell where the expression stands and pick the
// declaration of a name.
std::string Values::conversionOf(const Tokens& written, const std::string& file, int line, int depth) const {
    if (written.empty() || depth > kDeepest) return "";
    const Tokens expression = joinTemplates(written);
    const auto of = [&](const Tokens& part) { return conversionOf(part, file, line, depth + 1); };
    const auto& first = expression.front();
    if (first == "(" && wrapsWhole(expression)) return of(Tokens(expression.begin() + 1, expression.end() - 1));
    // This comes before the comparisons, because a condition such as `n > 0` has no say in the
    // result: `n > 0 ? "a" : "b"` is "%s". The search also meets a "?" inside brackets, but only a
    // single one at the top level is resolved; `f(a ? 1 : 2)` and `a ? 1 : b ? 2 : 3` give "".
    if (const auto choice = std::ranges::find(expression, "?"); choice != expression.end()) {
        const auto branches =
            split(Tokens(choice + 1, expression.end()), [](const Tokens& e, std::size_t i) { return e[i] == ":"; });
        if (split(expression, [](const Tokens& e, std::size_t i) { return e[i] == "?"; }).size() == 2 &&
            branches.size() == 2) {
            return together({of(branches[0]), of(branches[1])});
        }
        return "";
    }
    // The list's order decides when several occur: with both "<" and "=" at the top level the "<"
    // is met first and gives "". Operators inside brackets belong to an argument and are passed
    // over.
    for (const char* comparison : {"<", ">", "=", "!", "&", "|", "^", "<<"}) {
        bool compares = false;
        for (std::size_t i = 0, level = 0; i < expression.size(); ++i) {
            level += isOpening(expression[i]) - isClosing(expression[i]);
            const bool isArrow = expression[i] == ">" && i > 0 && expression[i - 1] == "-";
            if (level == 0 && expression[i] == comparison && !isArrow) compares = true;
        }
        // A template's brackets look the same: leave those be.
        if (compares) return std::string(comparison) == "=" || std::string(comparison) == "!" ? "%d" : "";
    }
    // Precedence plays no part, since only the kinds count: `count + 0.5f` joins "%d" and "%f" to
    // "%f".
    if (const auto terms = split(expression, isArithmetic); terms.size() > 1) {
        std::vector<std::string> kinds;
        kinds.reserve(terms.size());
        for (const auto& term : terms) kinds.push_back(of(term));
        return together(kinds);
    }
    if (first.starts_with('"')) return "%s";
    if (first.starts_with('\'')) return "%d";
    if (std::isdigit(static_cast<unsigned char>(first[0]))) return expression.size() == 1 ? ofNumber(first) : "";
    if (first == "-" || first == "+") return of(Tokens(expression.begin() + 1, expression.end()));
    // The target type alone decides, whatever is cast. "static_cast<" has 12 characters, so
    // "static_cast<int>" with its 16 yields the 3 from position 12, "int". A cast with a member
    // call behind it falls through to the chain below.
    if (first.starts_with("static_cast<") && wrapsWhole(Tokens(expression.begin() + 1, expression.end()))) {
        return ofType(tokensOf(first.substr(12, first.size() - 13)));
    }
    if (first == "true" || first == "false" || first == "!") return "%d";

    // A chain of names, members and calls: its last name tells.
    std::string last;
    // Each name at level 0 replaces the one before and drops its arguments, so
    // `units.at(i).size()` ends with `size`. The arguments of the last call are kept without their
    // outer parentheses but with any inner ones.
    int level = 0;
    std::vector<Tokens> callArguments;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const auto& token = expression[i];
        if (level == 0 && token == "(") callArguments.emplace_back();
        if (isOpening(token)) ++level;
        if (isClosing(token)) --level;
        if (level == 0 && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_')) {
            last = token;
            callArguments.clear();
        } else if (level == 0 && token == "[") {
            return "";
        } else if (level > 0 && !callArguments.empty() && !(level == 1 && token == "(")) {
            callArguments.back().push_back(token);
        }
    }
    if (last.empty()) return "";
    static const std::set<std::string> kTexts = {"c_str",  "std::to_string", "to_string", "getString",      "str",
                                                 "substr", "std::string",    "format",    "corvane::format"};
    static const std::set<std::string> kCounts = {"size",   "std::size",   "std::ssize", "length",  "count",
                                                  "sizeof", "std::lround", "std::lrint", "lrand48", "std::count"};
    static const std::set<std::string> kFractions = {"std::floor", "std::ceil", "std::round",
                                                     "std::sqrt",  "std::fmod", "std::trunc"};
    static const std::set<std::string> kAlike = {"std::max", "std::min", "std::abs", "std::clamp"};
    // A template argument states the type outright: "std::max<float>" gives "%f". This has to
    // precede the sets, which hold the bare names.
    if (const auto angle = last.find('<'); angle != std::string::npos) {
        return ofType(tokensOf(last.substr(angle + 1, last.size() - angle - 2)));
    }
    if (kTexts.contains(last)) return "%s";
    if (kCounts.contains(last)) return "%d";
    if (kFractions.contains(last)) return "%f";
    // These return the kind of their arguments, so `std::max(n, 0.5f)` is "%f" when `n` is an int.
    if (kAlike.contains(last) && !callArguments.empty()) {
        std::vector<std::string> kinds;
        for (const auto& argument :
             split(callArguments.back(), [](const Tokens&e, std::size_t i) { return e[i] == ","; })) {
            kinds.push_back(of(argument));
        }
        return together(kinds);
    }
    // Cuts the qualifiers off, "Rank::kTop" to "kTop". Without a colon rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole name.
    return ofName(last.substr(std::min(last.rfind(':') + 1, last.size())), file, line, depth);
}

std::string Values::ofName(const std::string& name, const std::string& file, int line, int depth) const {
    // The fields of the standard library's calendar time.
    if (name.starts_with("tm_")) return "%d";
    const auto found = byName_.find(name);
    if (found == byName_.end()) return "";
    // The nearest declaration before it in the same file, as a local or a parameter is; or else all agree.
    const Declared* nearest = nullptr;
    // The last match wins, by line and not by scope. If its type can't be read the answer is "",
    // without asking the other declarations.
    for (const auto& declared : found->second) {
        if (declared.file == file && declared.declaration->line <= line) nearest = &declared;
    }
    if (nearest) return ofDeclared(*nearest, depth);
    std::set<std::string> kinds;
    for (const auto& declared : found->second) kinds.insert(ofDeclared(declared, depth));
    // Unreadable declarations don't vote: an int and an unknown type give "%d", but an int and a
    // float leave two kinds and so "".
    kinds.erase("");
    return kinds.size() == 1 ? *kinds.begin() : "";
}

std::string Values::ofDeclared(const Declared& declared, int depth) const {
    const Declaration& declaration = *declared.declaration;
    if (declaration.type.back() == "auto") {
        // The initialiser is read at the declaration's own place, so that its names find what was
        // declared up to there.
        return conversionOf(declaration.initialiser, declared.file, declaration.line, depth + 1);
    }
    return ofType(declaration.type);
}

std::string Values::ofType(Tokens type) {
    static const std::set<std::string> kQualifiers = {"const",    "constexpr", "static", "inline", "mutable",
                                                      "volatile", "&",         "&&",     "signed"};
    std::erase_if(type, [](const std::string& token) { return kQualifiers.contains(token); });
    if (type.empty()) return "";
    // Unwraps the type between the angle brackets: `QVValue`, `<`, `int`, `>` is read as `int`.
    if (type.front() == "QVValue" && type.size() > 3) return ofType(Tokens(type.begin() + 2, type.end() - 1));
    // This must precede the next test, which gives up on every other pointer. `const` is already
    // gone, so `const char*` counts as text too.
    if (type.front() == "char" && type.size() == 2 && type.back() == "*") return "%s";
    if (std::ranges::count(type, "*") || std::ranges::count(type, "<")) return "";
    static const std::set<std::string> kWholes = {
        "int",      "long",          "short",        "unsigned",     "size_t",   "std::size_t",
        "int64_t",  "std::int64_t",  "int32_t",      "std::int32_t", "uint32_t", "std::uint32_t",
        "uint64_t", "std::uint64_t", "time_t",       "std::time_t",  "ssize_t",  "std::ptrdiff_t",
        "bool",     "char",          "std::uint8_t", "uint8_t"};
    static const std::set<std::string> kTexts = {"std::string", "std::string_view", "string"};
    // All the words must be whole-number types, which accepts `unsigned long long` in any order
    // but leaves `long double` unknown.
    if (std::ranges::all_of(type, [](const std::string& token) { return kWholes.contains(token); })) return "%d";
    if (type.size() == 1 && (type.front() == "float" || type.front() == "double")) return "%f";
    if (type.size() == 1 && kTexts.contains(type.front())) return "%s";
    return "";
}

} // namespace pack
