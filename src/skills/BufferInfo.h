#pragma once

#include <string>

#include "framework/PropertyMap.h"

namespace tinyxml2 {
class XMLElement;
}

/// One hazard of a level definition: the name of a buffer kind and its parameters.
struct BufferInfo {
    /// Reads a "b" element. A null element changes nothing.
    void load(const tinyxml2::XMLElement* element);
    const PropertyMap& getBufferPropertyMap() const { return properties; }

    std::string name;
    PropertyMap properties;
};
