/*
 * Fills the item from one XML element, reading its four values by name.
 */
#include "equipment/FragementAndLevelItem.h"

#include "framework/Xml.h"

void FragementAndLevelItem::load(const xml::Element& element) {
    element.read("level", level_);
    element.read("sublevel", sublevel_);
    element.read("weight", weight_);
    element.read("mode", mode_);
}
