#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/PropertyMap.h"

namespace tinyxml2 {
class XMLElement;
}

namespace xml {

/// An element of a parsed document, which it keeps alive. It may be null: a null element has no name, text,
/// attributes or children, so look-ups can be chained without checks.
class Element {
public:
    Element() = default;
    explicit Element(std::shared_ptr<const tinyxml2::XMLElement> element) : element_(std::move(element)) {}
    explicit operator bool() const { return element_ != nullptr; }

    std::string_view name() const;
    /// The first child, or all of them, of that name; of any name when none is given.
    Element child(const char* name = nullptr) const;
    std::vector<Element> children(const char* name = nullptr) const;

    std::string text() const;
    /// The number that the text begins with; the fallback when there is no text.
    int textAsInt(int fallback = 0) const;
    float textAsFloat(float fallback = 0) const;

    bool has(const char* attribute) const;
    /// Each leaves `out` as it is, and answers false, when the attribute is missing or not of that kind.
    /// A flag is "true", "false" or a number.
    bool read(const char* attribute, int& out) const;
    bool read(const char* attribute, unsigned& out) const;
    bool read(const char* attribute, float& out) const;
    bool read(const char* attribute, bool& out) const;
    bool read(const char* attribute, std::string& out) const;
    bool read(const char* attribute, engine::Vec2& out) const {
        if (has(attribute)) out = engine::parseVec2(getString(attribute));
        return has(attribute);
    }
    bool read(const char* attribute, engine::Rect& out) const {
        if (has(attribute)) out = engine::parseRect(getString(attribute));
        return has(attribute);
    }
    template <class T>
    bool read(const char* attribute, QVValue<T>& out) const {
        T value{};
        if (!read(attribute, value)) return false;
        out = value;
        return true;
    }
    int getInt(const char* attribute, int fallback = 0) const;
    float getFloat(const char* attribute, float fallback = 0) const;
    bool getBool(const char* attribute, bool fallback = false) const;
    std::string getString(const char* attribute, std::string fallback = {}) const;
    PropertyMap attributes() const;
    /// The "key" and "value" attributes of the children of that name that have both. The first of a key wins.
    PropertyMap keyValueChildren(const char* name) const;

private:
    std::shared_ptr<const tinyxml2::XMLElement> element_;
};

/// The root element; null when the text is not well-formed.
Element parse(std::string_view text);
/// The root element of an enciphered data file; null when the file cannot be read, deciphered or parsed.
Element load(const std::string& path);

} // namespace xml
