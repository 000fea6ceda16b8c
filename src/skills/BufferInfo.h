#pragma once

#include <string>

#include "framework/PropertyMap.h"

namespace xml {
class Element;
}

/// One hazard of a level definition: the name of a buffer kind and its parameters.
struct BufferInfo {
    /// Reads a "b" element. A null element changes nothing.
    void load(const xml::Element& element);
    const PropertyMap& getBufferPropertyMap() const { return properties; }

    std::string name;
    PropertyMap properties;
};
