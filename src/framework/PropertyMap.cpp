/*
 * Reads typed values out of a map of texts. Every overload of read() goes through readAs() with
 * its own converter, and the getters go through valueOr(), which calls read() in turn.
 */
#include "framework/PropertyMap.h"

#include "framework/Format.h"

namespace {

template <class T, class Convert>
bool readAs(const PropertyMap& properties, std::string_view key, T& out, Convert convert) {
    const auto entry = properties.find(key);
    // Leaves out untouched, which valueOr() relies on to keep its fallback.
    if (entry == properties.end()) return false;
    out = convert(entry->second);
    return true;
}

// The type of the fallback picks the read() overload; the fallback is a copy that a found value
// overwrites.
template <class T>
T valueOr(const PropertyMap& properties, std::string_view key, T fallback) {
    properties.read(key, fallback);
    return fallback;
}

} // namespace

bool PropertyMap::read(std::string_view key, int& out) const { return readAs(*this, key, out, corvane::toInt); }

bool PropertyMap::read(std::string_view key, float& out) const { return readAs(*this, key, out, corvane::toFloat); }

bool PropertyMap::read(std::string_view key, bool& out) const {
    // Only the exact lower-case "true" matches as a word; other text counts as a number, so "1" is
    // true and "0" false.
    return readAs(*this, key, out, [](const std::string& text) { return text == "true" || corvane::toInt(text) != 0; });
}

bool PropertyMap::read(std::string_view key, std::string& out) const {
    return readAs(*this, key, out, [](const std::string& text) { return text; });
}

int PropertyMap::getInt(std::string_view key, int fallback) const { return valueOr(*this, key, fallback); }

float PropertyMap::getFloat(std::string_view key, float fallback) const { return valueOr(*this, key, fallback); }

bool PropertyMap::getBool(std::string_view key, bool fallback) const { return valueOr(*this, key, fallback); }

std::string PropertyMap::getString(std::string_view key, std::string fallback) const {
    return valueOr(*this, key, std::move(fallback));
}
