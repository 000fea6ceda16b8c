/*
 * Stores one value of varying type and converts it on reading. Numbers and texts go through
 * `asNumber`, while arrays, dictionaries and members are returned by reference, with a shared
 * empty one where there is nothing to refer to.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

template <class T>
const T& orEmpty(const T* value) {
    static const T empty;
    return value ? *value : empty;
}

} // namespace

Value::Value(int number) : held_(number) {}
Value::Value(double number) : held_(number) {}
Value::Value(const char* text) : held_(std::string(text)) {}
Value::Value(std::string text) : held_(std::move(text)) {}
Value::Value(Array array) : held_(std::move(array)) {}
Value::Value(Dictionary dictionary) : held_(std::move(dictionary)) {}
Value::Value(Ref* object) {
    // A null object leaves the value empty, so `isNull` holds; a stored null pointer would count
    // as a value.
    if (object) held_ = RefPtr<Ref>(object);
}

double Value::asNumber() const {
    if (const auto* number = as<int>()) return *number;
    if (const auto* number = as<double>()) return *number;
    // Takes the number a text starts with: "12px" gives 12, "abc" gives 0.
    if (const auto* text = as<std::string>()) return std::strtod(text->c_str(), nullptr);
    return 0;
}

int Value::asInt() const {
    const double number = asNumber();
    // Clamped first, as casting a number outside the range of int is undefined: 3e9 gives INT_MAX.
    // Fractions are cut, so 2.9 gives 2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Value::asFloat() const { return static_cast<float>(asNumber()); }

std::string Value::asString() const {
    if (const auto* number = as<int>()) return std::to_string(*number);
    // Writes six decimals: 0.5 becomes "0.500000".
    if (const auto* number = as<double>()) return std::to_string(*number);
    return orEmpty(as<std::string>());
}

const Value::Array& Value::asArray() const { return orEmpty(as<Array>()); }

const Value::Dictionary& Value::asDictionary() const { return orEmpty(as<Dictionary>()); }

const Value& Value::operator[](const std::string& key) const {
    const auto found = asDictionary().find(key);
    // A missing key adds nothing and gives an empty value, so lookups can be chained.
    return orEmpty(found == asDictionary().end() ? nullptr : &found->second);
}

} // namespace engine
