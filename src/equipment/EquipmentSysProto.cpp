/*
 * Turns the XML of the equipment data into lookup tables: fragments by name, fragment counts by
 * quality and level, and a list of hero pieces with their properties. `EquipmentSysProto::load`
 * drives the rest, handing each element to the type that it describes. Lookups answer null or 0
 * for names and levels that were not read.
 */
#include "equipment/EquipmentSysProto.h"

#include <algorithm>

#include "equipment/EquipmentSystem.h"
#include "framework/Format.h"
#include "framework/Xml.h"

using namespace corvane;

namespace {

// Reads the children `l1` to `l3`. A level without its element stays out of the map, so a lookup
// has to allow for its absence.
LevelRanges readRanges(const xml::Element& element) {
    LevelRanges ranges;
    for (int level = 1; level <= EquipmentInfo::kMaxLevel; ++level) {
        for (const auto& range : element.children(format("l%d", level).c_str())) {
            ranges[level] = {range.getFloat("min"), range.getFloat("max")};
        }
    }
    return ranges;
}

} // namespace

void Fragment::load(const xml::Element& element) {
    element.read("n", name);
    element.read("q", quality);
    element.read("e", enemy);
    element.read("c1", c1);
    element.read("c2", c2);
}

void NumsRequire::load(const xml::Element& element) {
    for (const auto& quality : element.children()) qualities_[std::string(quality.name())] = readRanges(quality);
}

// The interpolated figure is cut down to a whole number: with 2 to 5, sub-level 2 gives 2.75 and
// so 2, while sub-level 5 gives the full 5.
int NumsRequire::getRequireNum(const std::string& quality, int level, int subLevel) const {
    const auto ranges = qualities_.find(quality);
    if (ranges == qualities_.end() || !ranges->second.contains(level)) return 0;
    if (subLevel < 1 || subLevel > EquipmentInfo::kMaxSubLevel) return 0;
    return static_cast<int>(ranges->second.at(level).at(subLevel));
}

void EquipmentProperty::load(const xml::Element& element) {
    name = element.name();
    element.read("special", special);
    if (element.getString("fromat") == "format") format = EquipmentValueType::Format;
    levels = readRanges(element);
}

void EquipmentProto::load(const xml::Element& element) {
    name = element.name();
    element.read("target", target);
    for (const auto& list : element.children("fragments")) {
        for (const auto& fragment : list.children("f")) fragments.push_back(fragment.getString("n"));
    }
    for (const auto& list : element.children("properties")) {
        for (const auto& property : list.children()) properties.emplace_back().load(property);
    }
}

const EquipmentProperty* EquipmentProto::findProperty(const std::string& property) const {
    const auto found = std::ranges::find(properties, property, &EquipmentProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

// Pieces are appended to what is already there, so a reload needs a fresh object.
void EquipmentSysProto::load(const xml::Element& root) {
    for (const auto& section : root.children("fragments")) {
        // Places count from 0 in document order. A repeated name replaces the earlier fragment and
        // takes the later place.
        for (int order = 0; const auto& element : section.children()) {
            Fragment fragment;
            fragment.load(element);
            fragment.order = order++;
            fragments_[fragment.name] = fragment;
        }
    }
    for (const auto& section : root.children("numsRequire")) numsRequire_.load(section);
    for (const auto& section : root.children("equipments")) {
        for (const auto& piece : section.children()) protos_.emplace_back().load(piece);
    }
}

const Fragment* EquipmentSysProto::findFragment(const std::string& name) const {
    const auto found = fragments_.find(name);
    return found == fragments_.end() ? nullptr : &found->second;
}
