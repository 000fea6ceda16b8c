/*
 * Reads C++ source by its tokens alone, without a grammar, and gathers what the checker compares
 * with the assets: includes, string literals with the name they are given to, calls, parameters
 * and declarations. The text is first cut into tokens; a single pass then keeps a stack of the
 * open brackets. An opening bracket is classed by the tokens before it, and its call or function
 * is recorded once it closes. A parameter list thus closes before its body opens, which lets the
 * calls inside find whose parameters they pass on.
 */
#include "Literals.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace pack {
namespace {

struct Token {
    std::string_view text;
    int line;
};

bool isWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == ':';
}

/// The length of the comment, quotation, qualified name or single character that the text starts with.
std::size_t tokenLength(std::string_view rest) {
    const auto through = [&](std::string_view end) { return std::min(rest.find(end, 2), rest.size()) + end.size(); };
    if (rest.starts_with("//")) return through("\n");
    if (rest.starts_with("/*")) return through("*/");
    if (rest.starts_with("R\"(")) return through(")\"");
    std::size_t length = 1;
    if (rest[0] == '"' || rest[0] == '\'') {
        while (length < rest.size() && rest[length] != rest[0]) length += rest[length] == '\\' ? 2 : 1;
        return length + 1;
    }
    // In a number, `'` and `.` belong to the token: in `1'000` the mark would otherwise open a
    // character literal and swallow the code after it.
    const bool isNumber = std::isdigit(static_cast<unsigned char>(rest[0]));
    const auto continues = [&](char letter) {
        return isWordLetter(letter) || (isNumber && (letter == '\'' || letter == '.'));
    };
    while (isWordLetter(rest[0]) && length < rest.size() && continues(rest[length])) ++length;
    return length;
}

// Comments and blanks are dropped, but their line ends still count. A token that spans lines has
// the line on which it starts. Operators come out letter by letter: `->` is `-` and `>`, `==` is
// twice `=`.
std::vector<Token> tokenise(std::string_view source) {
    std::vector<Token> tokens;
    for (int line = 1; !source.empty();) {
        const auto text = source.substr(0, tokenLength(source));
        const bool isComment = text.starts_with("//") || text.starts_with("/*");
        if (!isComment && !std::isspace(static_cast<unsigned char>(text[0]))) tokens.push_back({text, line});
        line += static_cast<int>(std::ranges::count(text, '\n'));
        source.remove_prefix(text.size());
    }
    return tokens;
}

// Words that can be neither a type nor a callee. `const`, `auto` and `int` are left out on purpose
// of the type tests, which need isName to accept them.
const std::set<std::string_view> kKeywords = {
    "return",    "new",           "delete",   "else",      "case",     "goto",     "using",
    "namespace", "class",         "struct",   "enum",      "if",       "for",      "while",
    "switch",    "sizeof",        "throw",    "co_return", "typedef",  "template", "typename",
    "operator",  "static_assert", "decltype", "alignof",   "noexcept", "requires", "explicit"};

// A trailing colon marks a label, as in `default:`, since colons count as word letters.
bool isName(std::string_view text) {
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_') &&
           !text.ends_with(':') && !kKeywords.contains(text);
}

/// The last part of a qualified name.
std::string_view lastPart(std::string_view name) { return name.substr(std::min(name.rfind(':') + 1, name.size())); }

struct Bracket {
    std::string callee;
    /// What a brace initialises, for the literals inside it.
    std::string_view owner;
    std::size_t start = 0;
    // Only the commas directly inside this bracket; those of nested brackets go to their own
    // entries.
    std::vector<std::size_t> commas;
    bool declaresFunction = false;
    bool isLambda = false;
    /// The function whose body the bracket is in, as an index of `Reader::functions_`.
    int function = -1;
};

struct Function {
    // Without its qualifier, as `lastPart` leaves it.
    std::string name;
    std::vector<std::string> parameters;
    /// The token after the parameters' closing bracket.
    std::size_t end = 0;
};

class Reader {
public:
    explicit Reader(std::string_view text) : tokens_(tokenise(text)) {}

    Source read() {
        // The first entry stands for the file's level and is never popped, so `open.back()` is
        // valid even after a stray closing bracket.
        std::vector<Bracket> open(1);
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const std::string_view text = tokens_[i].text;
            if (text == "(" || text == "{" || text == "[") {
                open.push_back(opened(i, open.back()));
            } else if ((text == ")" || text == "}" || text == "]") && open.size() > 1) {
                closed(open.back(), i);
                open.pop_back();
            } else if (text == ",") {
                open.back().commas.push_back(i);
            } else if (text[0] == '"' && at(i - 1) == "include" && at(i - 2) == "#") {
                source_.includes.push_back(unquoted(std::string(text)));
            } else if (text[0] == '"' && at(i - 1) != "+" && at(i + 1) != "+") {
                source_.literals.push_back({unquoted(std::string(text)), tokens_[i].line, target(i, open.back())});
            } else if (isName(text)) {
                // Between round brackets a comma starts a parameter with a type of its own, so
                // lists of variables are looked for only elsewhere.
                declaration(i, tokens_[open.back().start].text != "(");
            }
        }
        return std::move(source_);
    }

private:
    // At the first token `i - 1` wraps to a huge index, which gives an empty view like any other
    // index out of range.
    std::string_view at(std::size_t i) const { return i < tokens_.size() ? tokens_[i].text : std::string_view(); }

    Bracket opened(std::size_t i, const Bracket& outer) const {
        Bracket bracket{.start = i, .function = outer.function};
        // The latest function is the only candidate, as its parameter list has just closed. Other
        // brackets inherit the function around them, and popping a body returns to the outer one.
        if (at(i) == "{" && !functions_.empty() && isBodyOf(functions_.back(), i)) {
            bracket.function = static_cast<int>(functions_.size()) - 1;
        }
        const std::string_view before = at(i - 1);
        // With neither callee nor owner, a subscript or a capture list is dropped when it closes.
        if (at(i) == "[") return bracket;
        if (isName(before)) bracket.callee = calleeBefore(i);
        if (at(i) == "(" && before == "]") {
            // A lambda kept in a variable, `const auto line = [&](const std::string& key) {...}`, is a function too.
            std::size_t open = i - 1;
            while (open > 0 && at(open) != "[") --open;
            if (open > 1 && at(open - 1) == "=" && isName(at(open - 2))) {
                bracket.callee = lastPart(at(open - 2));
                bracket.declaresFunction = bracket.isLambda = true;
            }
        } else if (at(i) == "(") {
            // `int count(` declares, since a type ends right before the name; `return count(`
            // doesn't.
            bracket.declaresFunction = isName(before) && isTypeEnd(i - 2) && bracket.callee == before;
        } else if (isName(before)) {
            bracket.owner = lastPart(before);
        } else if (before == "=") {
            bracket.owner = nameBefore(i - 1);
        } else if ((before == "{" || before == ",") && tokens_[outer.start].text == "{") {
            // Rows of a table share its name: in `kRows = {{"a"}, {"b"}}` both literals get the
            // target `kRows`.
            bracket.owner = outer.owner;
        }
        return bracket;
    }

    void closed(const Bracket& bracket, std::size_t end) {
        if (bracket.callee.empty()) return;
        Call call{bracket.callee, tokens_[bracket.start].line};
        std::size_t from = bracket.start + 1;
        auto commas = bracket.commas;
        // The closing bracket acts as a last comma, so the loop cuts the last argument too.
        commas.push_back(end);
        for (const std::size_t comma : commas) {
            Tokens argument;
            for (std::size_t i = from; i < comma; ++i) argument.emplace_back(tokens_[i].text);
            // An empty piece before the close is no argument, as in `f()` or after a trailing
            // comma; one between commas is kept, to hold the positions.
            if (!argument.empty() || comma != end) call.arguments.push_back(std::move(argument));
            from = comma + 1;
        }
        if (bracket.declaresFunction) {
            std::vector<std::string> names;
            std::size_t required = 0;
            for (const auto& parameter : call.arguments) {
                // The name stands before the default value or at the end: `(const std::string&
                // key, int count = 3)` gives `key` and `count`, with 1 required.
                const auto name = std::ranges::find(parameter, "=");
                names.push_back(name != parameter.begin() && isName(*(name - 1)) ? *(name - 1) : "");
                required += name == parameter.end() && parameter != Tokens{"void"};
            }
            functions_.push_back({std::string(lastPart(bracket.callee)), names, end + 1});
            source_.parameters.emplace(std::string(lastPart(bracket.callee)), std::pair(std::move(names), required));
        }
        // Only a parameter passed on alone counts. In `void show(const std::string& key) { draw(0,
        // key); }` the record links parameter 0 of `show` to argument 1 of `draw`, from which the
        // checker carries the kind back to `show`.
        if (bracket.function >= 0) {
            const Function& function = functions_[bracket.function];
            for (std::size_t argument = 0; argument < call.arguments.size(); ++argument) {
                if (call.arguments[argument].size() != 1) continue;
                const auto parameter = std::ranges::find(function.parameters, call.arguments[argument].front());
                if (parameter == function.parameters.end()) continue;
                source_.forwards.push_back({function.name, std::size_t(parameter - function.parameters.begin()),
                                            *parameter, call.callee, argument});
            }
        }
        // `Label title("start")` has the same shape as a function's declaration, so such brackets
        // are listed as calls too. This comes last because it moves the call away.
        if (!bracket.isLambda) source_.calls.push_back(std::move(call));
    }

    /// The function called by the bracket at `i`; a singleton's method as `GlobalConfig::getValue` for
    /// `GlobalConfig::getInstance()->getValue`.
    std::string calleeBefore(std::size_t i) const {
        constexpr std::string_view kInstance = "::getInstance";
        // Backwards from the bracket come `getValue`, `>`, `-`, `)`, `(` and
        // `GlobalConfig::getInstance`, hence the six tokens.
        const bool isSingleton = i >= 6 && at(i - 2) == ">" && at(i - 3) == "-" && at(i - 4) == ")" &&
                                 at(i - 5) == "(" && at(i - 6).ends_with(kInstance);
        if (!isSingleton) return std::string(at(i - 1));
        const std::string_view owner = at(i - 6);
        // The 2 keeps the `::` after the owner's name.
        return std::string(owner.substr(0, owner.size() - kInstance.size() + 2)) + std::string(at(i - 1));
    }

    /// Whether the brace at `i` opens the function's body.
    bool isBodyOf(const Function& function, std::size_t i) const {
        if (function.end > i) return false;
        // Past qualifiers and a return type: `const`, `mutable`, `-> Node*`.
        for (std::size_t k = function.end; k < i; ++k) {
            const std::string_view text = at(k);
            // Anything else, such as the `;` of a mere declaration, shows that the brace belongs
            // to later code.
            if (!isName(text) && text != "-" && text != ">" && text != "<" && text != "*" && text != "&") return false;
        }
        return true;
    }

    /// Whether the token ends a type, as `int`, `&`, `*` and `>` do.
    bool isTypeEnd(std::size_t i) const {
        const std::string_view text = at(i);
        // Keywords fail `isName`, so `new Label(` isn't taken for a declaration.
        return text == "&" || text == "*" || text == ">" || (isName(text) && text != "const" && text != "return");
    }

    /// The name before an `=`, past any brackets of an array: `kTitles[] =`, `.titleKey =`, `award.descKey =`.
    std::string_view nameBefore(std::size_t equals) const {
        std::size_t i = equals - 1;
        while (i > 0 && at(i) == "]") {
            while (i > 0 && at(i) != "[") --i;
            --i;
        }
        // In `mode == "easy"` the token before the last `=` is another `=`, so a comparison yields
        // no name.
        return isName(at(i)) ? lastPart(at(i)) : std::string_view();
    }

    // Empty for a plain argument, which is found through its call instead.
    std::string target(std::size_t i, const Bracket& bracket) const {
        const std::string_view before = at(i - 1);
        if (before == "=") return std::string(nameBefore(i - 1));
        if ((before == "{" || before == ",") && tokens_[bracket.start].text == "{") return std::string(bracket.owner);
        if (before != "?" && before != ":") return "";
        // A branch of a choice: what the whole choice is assigned to.
        int depth = 0;
        // Going backwards, closing brackets raise the depth. In `title = (a == b) ? "x" : "y"` the
        // inner `=` signs are thus passed over, and both literals get `title`.
        for (std::size_t k = i - 1; k > bracket.start; --k) {
            const std::string_view text = at(k);
            if (text == ")" || text == "]") ++depth;
            if (text == "(" || text == "[") --depth;
            if (depth == 0 && text == "=") return std::string(nameBefore(k));
            if (depth == 0 && (text == ";" || text == "," || text == "{" || text == "}" || text == "return")) break;
        }
        return "";
    }

    void declaration(std::size_t i, bool isStatement) {
        const std::string_view after = at(i + 1);
        static const std::set<std::string_view> kAfterNames = {";", "=", "{", "(", ",", ")", "["};
        // The last test excludes a member reached by `->`, whose `>` looks like the end of a
        // template type.
        if (!kAfterNames.contains(after) || !isTypeEnd(i - 1) || (at(i - 1) == ">" && at(i - 2) == "-")) return;
        Declaration declared{std::string(lastPart(at(i))), {}, tokens_[i].line};
        std::size_t k = i - 1;
        // Walks back over the type and leaves `k` on the token before it, for the test below.
        // Stepping below 0 wraps to a huge index and ends the loop.
        for (std::size_t depth = 0; k < tokens_.size(); --k) {
            const std::string_view text = at(k);
            if (text == ">") ++depth;
            if (depth == 0 && !isName(text) && text != "&" && text != "*" && text != "&&" && text != "const") break;
            // The depth rises before the test above and falls after it, so both angle brackets
            // count as inside and are kept.
            if (text == "<" && depth > 0) --depth;
            declared.type.insert(declared.type.begin(), std::string(text));
            if (depth == 0 && isName(text) && text != "const" && !isName(at(k - 1)) && at(k - 1) != ">") {
                --k;
                break;
            }
        }
        // A product or a sum is no declaration: `60 * kMinute`, `x = count * kMinute`.
        static const std::set<std::string_view> kExpressions = {"=", "return", "+", "-", "*", "/", "%",
                                                                "?", "[",      "!", "|", "<", "."};
        // `60 * kMinute` leaves only `*` as its type and fails the first test; `x = count *
        // kMinute` leaves `count *` behind a `=` and fails the second.
        if (!std::ranges::any_of(declared.type,
                                 [](const std::string& token) { return isName(token) && token != "const"; }) ||
            kExpressions.contains(at(k))) {
            return;
        }
        // `auto` doesn't tell the type, so the expression is kept with the declaration. It ends at
        // the first `;`, `,` or `)` outside its own brackets.
        if (declared.type.back() == "auto" && after == "=") {
            for (std::size_t k = i + 2, depth = 0; k < tokens_.size(); ++k) {
                const std::string_view text = at(k);
                if (depth == 0 && (text == ";" || text == "," || text == ")")) break;
                if (text == "(" || text == "{" || text == "[") ++depth;
                if (text == ")" || text == "}" || text == "]") --depth;
                declared.initialiser.emplace_back(text);
            }
        }
        source_.declarations.push_back(declared);
        if (!isStatement || after != "=") return;
        // The others of a list, as `long kHour = 3600, kDay = 86400;`.
        for (std::size_t k = i + 2, depth = 0; k + 1 < tokens_.size() && (depth > 0 || at(k) != ";"); ++k) {
            if (at(k) == "(" || at(k) == "{" || at(k) == "[") ++depth;
            if ((at(k) == ")" || at(k) == "}" || at(k) == "]") && depth > 0) --depth;
            // In `int a = f(b, c)` the comma lies at depth 1 and starts no variable.
            if (depth == 0 && at(k) == "," && isName(at(k + 1)) && (at(k + 2) == "=" || at(k + 2) == ",")) {
                source_.declarations.push_back({std::string(at(k + 1)), declared.type, tokens_[k].line});
            }
        }
    }

    // Views of the text given to the constructor, which must outlive the reader; the results are
    // copied into strings.
    std::vector<Token> tokens_;
    // Entries are only added, as brackets refer to them by index.
    std::vector<Function> functions_;
    Source source_;
};

} // namespace

Source readSource(std::string_view source) { return Reader(source).read(); }

// Cuts as `readSource` does, so the result can be compared with a call's arguments.
Tokens tokensOf(std::string_view expression) {
    Tokens tokens;
    for (const auto& token : tokenise(expression)) tokens.emplace_back(token.text);
    return tokens;
}

// The pointer leads into `tokens` and is valid only as long as they are; the quotes are still on.
const std::string* asLiteral(const Tokens& tokens) {
    return tokens.size() == 1 && tokens.front().starts_with('"') ? &tokens.front() : nullptr;
}

// Needs both quotes to be there. Escapes stay as written: `\n` remains a backslash and an `n`.
std::string unquoted(const std::string& literal) { return literal.substr(1, literal.size() - 2); }

} // namespace pack
