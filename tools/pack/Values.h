#pragma once

#include "Literals.h"

#include <map>
#include <string>
#include <vector>

namespace pack {

/// Tells, from the declarations of the game's code, what kind of value an expression gives a format: "%d" for a
/// whole number, "%f" for a fraction and "%s" for a text, as the game's formatter tells them apart.
class Values {
public:
    void declare(const std::string& file, const std::vector<Declaration>& declarations);
    /// The conversion that the expression's value fits, or "" when its type can't be told from the code's text.
    std::string conversionOf(const Tokens& expression, const std::string& file, int line, int depth = 0) const;

private:
    struct Declared {
        std::string file;
        const Declaration* declaration;
    };

    std::string ofName(const std::string& name, const std::string& file, int line, int depth) const;
    std::string ofDeclared(const Declared& declared, int depth) const;
    static std::string ofType(Tokens type);

    std::map<std::string, std::vector<Declared>> byName_;
};

} // namespace pack
