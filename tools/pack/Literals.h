#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// A string literal that makes up a whole argument or element, and so is no piece of a longer name.
struct Literal {
    std::string text;
    int line = 0;
    /// The function that it is passed to, as it is written, and how many arguments follow it.
    std::string callee;
    int argumentsAfter = 0;
};

/// Finds the literals of a C++ source. Of a call's literals only the first is given its callee.
std::vector<Literal> findLiterals(std::string_view source);

} // namespace pack
