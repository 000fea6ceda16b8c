#pragma once

#include <map>
#include <string>
#include <vector>

namespace xml {
class Element;
}

/// A kind of equipment fragment.
struct Fragment {
    void load(const xml::Element& element);

    std::string name;
    /// "normal", "advanced", "uncommon" or "rare".
    std::string quality;
    /// The enemy that drops it.
    std::string enemy;
    /// The drop chance in the normal campaign.
    float c1 = 0;
    /// The drop chance in the hard campaign and the expedition.
    float c2 = 0;
    /// Its place in the lists on screen.
    int order = 0;
};

/// A figure that grows from `min` at sub-level 1 to `max` at sub-level 5.
struct ValueP {
    float at(int subLevel) const { return min + (max - min) * 0.25f * static_cast<float>(subLevel - 1); }

    float min = 0;
    float max = 0;
};

/// By equipment level, 1 to 3.
using LevelRanges = std::map<int, ValueP>;

/// How many fragments of each quality an upgrade step takes.
class NumsRequire {
public:
    void load(const xml::Element& element);
    /// For the step that starts at this level and sub-level; 0 for one that the table lacks.
    int getRequireNum(const std::string& quality, int level, int subLevel) const;

private:
    std::map<std::string, LevelRanges> qualities_;
};

/// How a screen prints an equipment value.
enum class EquipmentValueType { Point = 0, Format = 1 };

struct EquipmentProperty {
    void load(const xml::Element& element);

    std::string name;
    bool special = false;
    EquipmentValueType format = EquipmentValueType::Point;
    LevelRanges levels;
};

/// One piece of one hero's equipment.
struct EquipmentProto {
    void load(const xml::Element& element);
    const EquipmentProperty* findProperty(const std::string& property) const;

    /// The hero.
    std::string target;
    /// The piece.
    std::string name;
    /// Every upgrade step consumes some of each.
    std::vector<std::string> fragments;
    std::vector<EquipmentProperty> properties;
};

/// The tables of the equipment data file.
class EquipmentSysProto {
public:
    void load(const xml::Element& root);

    const NumsRequire& getNumsRequire() const { return numsRequire_; }
    const std::map<std::string, Fragment>& getEquipFragments() const { return fragments_; }
    const std::vector<EquipmentProto>& getEquipProtos() const { return protos_; }
    const Fragment* findFragment(const std::string& name) const;

private:
    NumsRequire numsRequire_;
    std::map<std::string, Fragment> fragments_;
    std::vector<EquipmentProto> protos_;
};
