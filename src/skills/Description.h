#pragma once

#include <initializer_list>
#include <string>

/// One parameter of a skill's description. A number is cut to a whole one, unless decimals are asked for.
struct Described {
    Described(const char* label, int value);
    Described(const char* label, float value) : Described(label, static_cast<int>(value)) {}
    Described(const char* label, float value, int decimals);
    Described(const char* label, const std::string& value) : text(label + (":" + value)) {}

    std::string text;
};

/// "label:value label:value".
std::string describe(std::initializer_list<Described> parameters);
