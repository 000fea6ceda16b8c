#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "framework/QVValue.h"

/// Parameters as the data files give them, text by text, converted when they are read. A number is what the text
/// begins with (else 0); a flag is "true" or a number other than 0.
class PropertyMap : public std::map<std::string, std::string, std::less<>> {
public:
    using map::map;

    bool has(std::string_view key) const { return contains(key); }

    /// Each leaves `out` as it is, and answers false, when the key is missing.
    bool read(std::string_view key, int& out) const;
    bool read(std::string_view key, float& out) const;
    bool read(std::string_view key, bool& out) const;
    bool read(std::string_view key, std::string& out) const;
    bool read(std::string_view key, engine::Vec2& out) const {
        if (has(key)) out = engine::parseVec2(getString(key));
        return has(key);
    }
    template <class T>
    bool read(std::string_view key, QVValue<T>& out) const {
        T value{};
        if (!read(key, value)) return false;
        out = value;
        return true;
    }

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
};
