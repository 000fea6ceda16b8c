/*
 * Turns an XML property list into a tree of `Value`s. `loadPropertyList` reads and checks the
 * document, then `parse` calls itself for each nested array item and dictionary value; a failure
 * is logged and gives an empty `Value`.
 */
#include "engine/platform/PropertyList.h"

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// `GetText` is null for an empty element, and a string must not be built from null.
std::string textOf(const tinyxml2::XMLElement& element) { return element.GetText() ? element.GetText() : ""; }

Value parse(const tinyxml2::XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "true" || kind == "false") return kind == "true" ? 1 : 0;
    // Integers pass through a double too, which is exact up to 2^53.
    if (kind == "integer" || kind == "real") return element.DoubleText();
    if (kind == "array") {
        Value::Array array;
        for (auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement())
            array.push_back(parse(*item));
        return array;
    }
    if (kind == "dict") {
        Value::Dictionary dictionary;
        for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
            // A key with no element after it is dropped; a repeated key keeps its last value.
            if (auto* value = key->NextSiblingElement()) dictionary[textOf(*key)] = parse(*value);
        }
        return dictionary;
    }
    return textOf(element);
}

} // namespace

Value loadPropertyList(const std::string& file) {
    const auto text = files::read(file);
    tinyxml2::XMLDocument document;
    if (text && document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS) {
        // The handle passes null along, so a missing "plist" or an empty one ends in the log line
        // below.
        auto* root = tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement().ToElement();
        if (root) return parse(*root);
    }
    log("%s: %s", file.c_str(), text ? "not a property list" : "cannot be read");
    return {};
}

} // namespace engine
