/*
 * Wraps tinyxml2 so that elements can be passed around without anyone owning the document. Parsing
 * puts the document in a shared pointer, and each element reached from the root shares that
 * ownership, so the tree lives until its last element is gone. Failed look-ups give a null
 * element, which the other methods accept.
 */
#include "framework/Xml.h"

#include <tinyxml2.h>

#include "framework/Format.h"
#include "framework/ResourceUtil.h"

namespace xml {
namespace {

using tinyxml2::XMLElement;

/// Another element of the owner's document.
template <class Owner>
Element share(const std::shared_ptr<Owner>& owner, const XMLElement* element) {
    // The pointer shares the owner's reference count but points at `element`, which the document
    // itself owns and frees. Building a separate owner from the raw pointer would delete the
    // element twice.
    return element ? Element({owner, element}) : Element();
}

template <class T>
bool query(const XMLElement* element, const char* attribute, T& out) {
    // The type of `out` picks the tinyxml2 overload that converts the attribute.
    return element && element->QueryAttribute(attribute, &out) == tinyxml2::XML_SUCCESS;
}

template <class T>
T valueOr(const Element& element, const char* attribute, T fallback) {
    // `fallback` is a local copy that `read` overwrites only on success, so either way it holds
    // the answer. Its type selects the overload of `read`.
    element.read(attribute, fallback);
    return fallback;
}

} // namespace

std::string_view Element::name() const { return element_ ? element_->Name() : ""; }

Element Element::child(const char* name) const {
    return element_ ? share(element_, element_->FirstChildElement(name)) : Element();
}

std::vector<Element> Element::children(const char* name) const {
    std::vector<Element> found;
    // Siblings are searched with the same name filter; a null name matches every element. The loop
    // ends when `share` turns the missing sibling into a null element.
    for (Element next = child(name); next; next = share(element_, next.element_->NextSiblingElement(name))) {
        found.push_back(next);
    }
    return found;
}

// tinyxml2 gives a null pointer when the element does not start with text, and a string must not
// be built from null.
std::string Element::text() const { return element_ && element_->GetText() ? element_->GetText() : ""; }

int Element::textAsInt(int fallback) const { return text().empty() ? fallback : corvane::toInt(text()); }

float Element::textAsFloat(float fallback) const { return text().empty() ? fallback : corvane::toFloat(text()); }

bool Element::has(const char* attribute) const { return element_ && element_->Attribute(attribute); }

bool Element::read(const char* attribute, int& out) const { return query(element_.get(), attribute, out); }

bool Element::read(const char* attribute, unsigned& out) const { return query(element_.get(), attribute, out); }

bool Element::read(const char* attribute, float& out) const { return query(element_.get(), attribute, out); }

bool Element::read(const char* attribute, bool& out) const { return query(element_.get(), attribute, out); }

bool Element::read(const char* attribute, std::string& out) const {
    // Needed before the assignment below, because `Attribute` gives null for a missing attribute.
    if (!has(attribute)) return false;
    out = element_->Attribute(attribute);
    return true;
}

int Element::getInt(const char* attribute, int fallback) const { return valueOr(*this, attribute, fallback); }

float Element::getFloat(const char* attribute, float fallback) const { return valueOr(*this, attribute, fallback); }

bool Element::getBool(const char* attribute, bool fallback) const { return valueOr(*this, attribute, fallback); }

std::string Element::getString(const char* attribute, std::string fallback) const {
    return valueOr(*this, attribute, std::move(fallback));
}

PropertyMap Element::attributes() const {
    PropertyMap properties;
    for (const auto* next = element_ ? element_->FirstAttribute() : nullptr; next; next = next->Next()) {
        properties.emplace(next->Name(), next->Value());
    }
    return properties;
}

PropertyMap Element::keyValueChildren(const char* name) const {
    PropertyMap properties;
    for (const Element& pair : children(name)) {
        if (pair.has("key") && pair.has("value")) properties.emplace(pair.getString("key"), pair.getString("value"));
    }
    return properties;
}

Element parse(std::string_view text) {
    const auto document = std::make_shared<tinyxml2::XMLDocument>();
    if (document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return {};
    // The local pointer ends here, and the returned root takes over keeping the document alive.
    return share(document, document->RootElement());
}

Element load(const std::string& path) {
    Element root;
    // The callback hands the root out through the captured reference and reports an empty string
    // for success or the reason for failure. tinyxml2 copies the text it parses, so the root does
    // not depend on the view afterwards.
    ResourceUtil::loadFile(path, true, [&root](std::string_view text) {
        root = parse(text);
        return root ? std::string() : std::string("it is not well-formed XML");
    });
    return root;
}

} // namespace xml
