#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// The tokens of an expression, as they are written.
using Tokens = std::vector<std::string>;

/// A string literal that makes up a whole argument, initialiser or branch, and so is no piece of a longer name.
struct Literal {
    std::string text;
    int line = 0;
    /// The name that it is assigned to or that the braces around it initialise, as in `descKey = "..."`,
    /// `kTitles[] = {"...", ...}` or `.titleKey = "..."`; empty when there is none.
    std::string target;
};

/// A call of a function, or the construction of an object, with each argument's tokens.
struct Call {
    std::string callee;
    int line = 0;
    std::vector<Tokens> arguments;
};

/// A name declared with a type, as in `int rank`, `const std::string& key` or `float getValue(`.
struct Declaration {
    std::string name;
    Tokens type;
    int line = 0;
    /// The tokens after `=` when the type is `auto`.
    Tokens initialiser;
};

/// A parameter that a function passes on whole to another function, as `key` in
/// `Label* title(const std::string& key) { return makeLabel(key); }`.
struct Forward {
    std::string function;
    std::size_t parameter = 0;
    std::string parameterName;
    std::string callee;
    std::size_t argument = 0;
};

/// What the checker reads out of a C++ source.
struct Source {
    std::vector<Literal> literals;
    std::vector<Call> calls;
    std::vector<Declaration> declarations;
    /// The names of each declared function's parameters, by position ("" where a parameter has no name), and how
    /// many have no default.
    std::multimap<std::string, std::pair<std::vector<std::string>, std::size_t>> parameters;
    std::vector<Forward> forwards;
    /// The files of its `#include "..."` lines.
    std::vector<std::string> includes;
};

Source readSource(std::string_view source);
Tokens tokensOf(std::string_view expression);

/// The literal's text when the tokens are one string literal.
const std::string* asLiteral(const Tokens& tokens);
std::string unquoted(const std::string& literal);

} // namespace pack
