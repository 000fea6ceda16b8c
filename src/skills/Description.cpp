/*
 * Formats the parameters of a skill as text; the number constructors convert their value and leave
 * the layout to the string one.
 */
#include "skills/Description.h"

#include "framework/Format.h"

Described::Described(const char* label, int value) : Described(label, corvane::integerToString(value)) {}

Described::Described(const char* label, float value, int decimals)
    : Described(label, corvane::floatToString(value, decimals)) {}

std::string describe(std::initializer_list<Described> parameters) {
    std::string line;
    // Each text holds at least a colon, so the line is empty only before the first parameter.
    for (const auto& parameter : parameters) line += (line.empty() ? "" : " ") + parameter.text;
    return line;
}
