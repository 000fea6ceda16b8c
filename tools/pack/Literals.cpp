#include "Literals.h"

#include <algorithm>
#include <cctype>
#include <optional>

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
    const bool isNumber = std::isdigit(static_cast<unsigned char>(rest[0]));
    const auto continues = [&](char letter) { return isWordLetter(letter) || (isNumber && letter == '\''); };
    while (isWordLetter(rest[0]) && length < rest.size() && continues(rest[length])) ++length;
    return length;
}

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

struct Bracket {
    std::string_view callee;
    std::optional<std::size_t> firstLiteral;
};

} // namespace

std::vector<Literal> findLiterals(std::string_view source) {
    const auto tokens = tokenise(source);
    std::vector<Literal> literals;
    std::vector<Bracket> open(1);
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        const auto [text, line] = tokens[i];
        const std::string_view before = tokens[i - 1].text, after = tokens[i + 1].text;
        Bracket& bracket = open.back();
        if (text == "(" || text == "{" || text == "[") {
            open.push_back({text == "(" ? before : ""});
        } else if ((text == ")" || text == "}" || text == "]") && open.size() > 1) {
            open.pop_back();
        } else if (text == "," && bracket.firstLiteral) {
            ++literals[*bracket.firstLiteral].argumentsAfter;
        } else if (text[0] == '"' && before != "+" && after != "+") {
            literals.push_back({std::string(text.substr(1, text.size() - 2)), line});
            if (bracket.firstLiteral || (before != "(" && before != ",") || (after != ")" && after != ",")) continue;
            bracket.firstLiteral = literals.size() - 1;
            literals.back().callee = bracket.callee;
        }
    }
    return literals;
}

} // namespace pack
