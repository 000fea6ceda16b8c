#pragma once

#include <map>
#include <string>

#include "framework/PropertyMap.h"

namespace xml {
class Element;
}

/// One skill entry of a unit definition: the skill's factory name and one property map for each of its levels.
struct SkillInfo {
    /// Reads an element named for the skill, with one "i" child per level. A null element changes nothing.
    void load(const xml::Element& element);

    /// Null when the skill has no such level.
    const PropertyMap* getSkillProperty(int level) const;
    PropertyMap* getSkillProperty(int level);
    /// Empty when the level or the key is missing.
    std::string getProperty(int level, const std::string& key) const;
    std::string getDescNameKey(int level) const { return getProperty(level, "descNameKey"); }
    std::string getDescKey(int level) const { return getProperty(level, "descKey"); }
    int getMaxLevel() const { return static_cast<int>(levels.size()); }

    bool hidden = false; // not offered by the tower menu
    std::string name;
    std::string animationKey;
    float timeScale = 1;
    bool enabled = true;
    std::map<int, PropertyMap> levels;
};
