/*
 * Loads the catalogue of arena skills from XML and lays the player's stored levels and selection
 * over it. Changes are made in memory through the manager or the skill it hands out, and save
 * writes all levels and the selection back as one JSON object.
 */
#include "arena/PvpSkillMgr.h"

#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/Xml.h"

using namespace corvane;

namespace {

constexpr char kStoreKey[] = "pvp_skills_level_info";
constexpr char kSelection[] = "selected_skills";

template <class T>
T entryOfLevel(const std::vector<QVValue<T>>& entries, int level) {
    // Levels count from 1 but entries from 0. With prices 100 and 200, level 1 gives 100, level 2
    // gives 200, and levels 0 and 3 give 0.
    return level >= 1 && level <= std::ssize(entries) ? entries[level - 1].getValue() : 0;
}

} // namespace

void PvpSkillItem::parse(const xml::Element& element) {
    element.read("name", name);
    element.read("title", title);
    element.read("des", des);
    element.read("icon", icon);
    element.read("lock", lock);
    for (const xml::Element& entry : element.child("value").children("v")) values.emplace_back(entry.getFloat("value"));
    for (const xml::Element& entry : element.child("price").children("p")) prices.emplace_back(entry.getInt("value"));
}

float PvpSkillItem::getValue(int atLevel) const { return entryOfLevel(values, atLevel); }

// The entry of the current level is the price of leaving it, so the first price leads from level 1
// to 2.
int PvpSkillItem::getPrice() const { return entryOfLevel(prices, level); }

void PvpSkillItem::setLevel(int newLevel) {
    if (newLevel >= 0 && newLevel <= std::ssize(values)) level = newLevel;
}

void PvpSkillMgr::init() {
    skills_.clear();
    skillNames_.clear();
    selectedSkill_.clear();
    // A table that can't be read or parsed is named as damaged, and no skill is offered from it.
    const xml::Element root = xml::load("data/pvp_skill.xml");
    if (!root) return;

    const json::Value stored = json::parse(CVUserDefault::getStringForKey(kStoreKey));
    selectedSkill_ = stored.getString(kSelection);
    if (root.name() != "skill") return;
    for (const xml::Element& element : root.children("i")) {
        PvpSkillItem skill;
        skill.parse(element);
        // A skill with no stored level stays at its initial 1.
        stored.read(skill.name, skill.level);
        // The map sorts by name, so the order of the catalogue is kept separately here.
        skillNames_.push_back(skill.name);
        skills_.emplace(skill.name, skill);
    }
}

void PvpSkillMgr::save() const {
    json::Object stored;
    // Levels and selection share one flat object, so no skill may be called "selected_skills".
    for (const auto& [name, skill] : skills_) stored.add(name, skill.level);
    CVUserDefault::setEncryptStringForKey(kStoreKey, stored.add(kSelection, selectedSkill_).str());
}

// The pointer leads into the map, and it is no longer valid once init has cleared that.
PvpSkillItem* PvpSkillMgr::getSkill(const std::string& name) {
    const auto skill = skills_.find(name);
    return skill == skills_.end() ? nullptr : &skill->second;
}

void PvpSkillMgr::setSkillLevel(const std::string& name, int level) {
    if (PvpSkillItem* skill = getSkill(name)) skill->setLevel(level);
}
