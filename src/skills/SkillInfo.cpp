/*
 * Fills a skill entry from its XML element and answers lookups by level, where a missing level
 * gives null or an empty string instead of a failure.
 */
#include "skills/SkillInfo.h"

#include <utility>

#include "framework/Xml.h"

void SkillInfo::load(const xml::Element& element) {
    if (!element) return;
    name = element.name();
    if (element.getString("enabled") == "false") enabled = false;
    element.read("animationKey", animationKey);
    element.read("timeScale", timeScale);
    // A child without a level counts as level 1, and try_emplace keeps the first child when two
    // share a level.
    for (const xml::Element& level : element.children("i"))
        levels.try_emplace(level.getInt("level", 1), level.attributes());
}

const PropertyMap* SkillInfo::getSkillProperty(int level) const {
    const auto entry = levels.find(level);
    return entry == levels.end() ? nullptr : &entry->second;
}

PropertyMap* SkillInfo::getSkillProperty(int level) {
    return const_cast<PropertyMap*>(std::as_const(*this).getSkillProperty(level));
}

std::string SkillInfo::getProperty(int level, const std::string& key) const {
    const auto* properties = getSkillProperty(level);
    return properties ? properties->getString(key) : std::string();
}
