/*
 * Gathers a hazard's name and the attributes of its property elements into one record.
 */
#include "skills/BufferInfo.h"

#include "framework/Xml.h"

void BufferInfo::load(const xml::Element& element) {
    element.read("name", name);
    for (const xml::Element& property : element.children("property")) properties.merge(property.attributes());
}
