// The checker's part that holds the towers to the units that they field.
#include "Checker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace pack {
namespace {

/// The props that a daily task can award.
constexpr const char* kTaskProps[] = {"freezeAll", "fireRains", "callSoliders", "gainLife", "petEgg"};

/// The talents whose level-0 values are what a battle starts with, as lives and the fire rain's damage and radius.
constexpr const char* kStartingTalents[] = {"max_life", "intense_flames"};

std::vector<std::string> listOf(const Element* element) {
    std::vector<std::string> items;
    std::istringstream list(element && element->GetText() ? element->GetText() : "");
    for (std::string item; std::getline(list, item, ',');) items.push_back(item);
    return items;
}

std::string titleOf(const Element& node) {
    const auto* title = node.FirstChildElement("title");
    return title && title->GetText() ? title->GetText() : "";
}

} // namespace

std::vector<const Element*> Checker::elementsAt(const std::string& table, const char* name) const {
    const auto found = assets_.tables.find(table);
    return found == assets_.tables.end() ? std::vector<const Element*>()
                                         : children(*found->second->RootElement(), name);
}

void Checker::checkRoster() {
    const auto towers = assets_.tables.find("data/towers.xml");
    const auto heroes = assets_.tables.find("data/heroes.xml");
    if (towers == assets_.tables.end() || heroes == assets_.tables.end()) return;
    std::map<std::string, const Element*> units;
    for (const auto* unit : children(*heroes->second->RootElement(), "h")) units[attribute(*unit, "name")] = unit;
    // Enemies and heroes are made from one table of prototypes, where a namesake replaces the other.
    Names enemies;
    for (const auto* enemy : elementsAt("data/enemies.xml", "e")) {
        place_ = "data/enemies.xml:" + std::to_string(enemy->GetLineNum());
        enemies.insert(attribute(*enemy, "name"));
        if (units.contains(attribute(*enemy, "name"))) report("enemy " + attribute(*enemy, "name") + " is also a hero");
    }
    // The handbook's cards and the fragments' drops are read off the enemies' prototypes.
    for (const auto& [table, list, key] : {std::tuple{"data/handbook_units.xml", "enemies", "name"},
                                           std::tuple{"data/equipmentsys.xml", "fragments", "e"}}) {
        for (const auto* listed : elementsAt(table, list)) {
            for (const auto* entry : children(*listed)) {
                place_ = std::string(table) + ":" + std::to_string(entry->GetLineNum());
                if (!enemies.contains(attribute(*entry, key)))
                    report(std::string(table) + " names the unknown enemy " + attribute(*entry, key));
            }
        }
    }

    for (const auto* tower : children(*towers->second->RootElement(), "t")) {
        const std::string name = attribute(*tower, "name");
        place_ = "data/towers.xml:" + std::to_string(tower->GetLineNum());
        const auto levels = children(*tower, "i");
        // Upgrades are restored once and the art is chosen by "level 1 or not": a kind goes on by evolution.
        if (levels.size() > 2) report("tower " + name + " has more than two levels");
        for (const auto* level : levels) {
            const auto* skills = level->FirstChildElement("skills");
            for (const auto* skill : skills ? children(*skills) : std::vector<const Element*>()) {
                // A skill is bought at its first level and raised at each but its last; a free step is refused.
                const auto steps = children(*skill, "i");
                bool sold = steps.size() >= 2 && steps.size() <= 3 && steps.front()->Attribute("cost");
                for (std::size_t step = 0; step + 1 < steps.size(); ++step)
                    sold &= steps[step]->Attribute("upgradePrice") != nullptr;
                if (!sold)
                    report("skill " + std::string(skill->Name()) + " of " + name + " can't be bought and raised");
            }
        }
        std::vector<std::string> fielded;
        for (const auto* level : levels) {
            if (const auto* extra = level->FirstChildElement("ext_property"); extra && extra->Attribute("army")) {
                fielded.push_back(attribute(*extra, "army"));
            }
        }
        for (const auto* hires : children(*tower, "hire")) {
            const auto offered = children(*hires, "h");
            if (offered.size() != 2)
                report("tower " + name + " offers " + std::to_string(offered.size()) + " hires, not 2");
            for (const auto* hire : offered) fielded.push_back(attribute(*hire, "army"));
        }
        for (const auto& army : fielded) {
            const auto unit = units.find(army);
            if (unit == units.end()) {
                report("tower " + name + " fields the unknown unit " + army);
            } else if (std::strtod(attribute(*unit->second, "rebornCd").c_str(), nullptr) > 0) {
                // Breaking up the army only hides such a unit, which would stay behind as a living target.
                report(army + ", fielded by " + name + ", has a rebornCd");
            }
        }
    }
}

void Checker::checkTalents() {
    const auto table = assets_.tables.find("data/talent.xml");
    if (table == assets_.tables.end()) return;
    for (const auto* tree : children(*table->second->RootElement())) {
        Names titles;
        for (const auto* node : children(*tree, "node")) titles.insert(titleOf(*node));
        for (const auto* node : children(*tree, "node")) {
            const std::string title = titleOf(*node);
            place_ = "data/talent.xml:" + std::to_string(node->GetLineNum());
            const auto levels = static_cast<std::size_t>(node->IntAttribute("max_level")) + 1;
            // Each level reads its own price; a missing one is free.
            if (listOf(node->FirstChildElement("cost")).size() != levels) {
                report("talent " + title + " has not one price for each level");
            }
            for (const char* name : {"value1", "value2"}) {
                const auto* element = node->FirstChildElement(name);
                if (!element) continue;
                const auto values = listOf(element);
                if (values.size() != 1 && values.size() != levels) {
                    report("talent " + title + " has neither one " + name + " nor one for each level");
                }
                // A single value is a step per level, which gives 0 at level 0.
                const bool starts = std::ranges::find(kStartingTalents, title) != std::end(kStartingTalents);
                if (starts && (values.size() < 2 || std::strtod(values.front().c_str(), nullptr) <= 0)) {
                    report("talent " + title + " starts with no " + name);
                }
            }
            const auto* parents = node->FirstChildElement("parents");
            for (const auto* parent : parents ? children(*parents, "i") : std::vector<const Element*>()) {
                if (!titles.contains(attribute(*parent, "name"))) {
                    report("talent " + title + " follows " + attribute(*parent, "name") + " of another tree");
                }
            }
        }
    }
}

void Checker::checkProgress() {
    for (const auto* chain : elementsAt("data/mission.xml", "mission")) {
        place_ = "data/mission.xml:" + std::to_string(chain->GetLineNum());
        const auto* parent = chain->FirstChildElement("parent");
        // Without a parent the chain is never opened, and without its key its progress is never saved.
        if (!parent || !parent->FirstChildElement("i") || attribute(*chain, "latestLevelKey").empty()) {
            report("chain " + attribute(*chain, "name") + " lacks its parent or its latestLevelKey");
        }
    }
    for (const auto& [path, table] : assets_.tables) {
        const Element& level = *table->RootElement();
        place_ = path;
        const bool isCampaign = path.starts_with("data/levels/") || path.starts_with("data/levels_hard/");
        // A campaign level's lives would replace those of the talent, which would then be worth nothing.
        if (isCampaign && level.FirstChildElement("totalLife")) report(path + " sets its own lives");
        // The expedition's goal is its mission; the tutorial's levels show their own overlay in its place.
        if (path.starts_with("data/levels_mission/") && !level.FirstChildElement("mission")) {
            report(path + " has no mission");
        }
        const bool isTutorial = path.starts_with("data/levels/level1_") || path == "data/levels/level2_1.xml" ||
                                path == "data/levels/level3_1.xml";
        if (isTutorial && level.FirstChildElement("mission")) report(path + " has a mission in the tutorial");
    }
    for (const auto* day : elementsAt("data/daily_bonus.xml", "day")) {
        place_ = "data/daily_bonus.xml:" + std::to_string(day->GetLineNum());
        double weights = 0;
        for (const auto* bonus : children(*day, "bonus")) weights += bonus->DoubleAttribute("p");
        if (std::abs(weights - 1) > 1e-3) report("the weights of " + attribute(*day, "name") + " do not add up to 1");
    }
    std::size_t longest = 0;
    for (const auto* combinations : elementsAt("data/daily_task.xml", "combination")) {
        for (const auto* combination : children(*combinations)) {
            longest = std::max(longest, children(*combination, "i").size());
        }
    }
    for (const auto* awards : elementsAt("data/daily_task.xml", "award")) {
        place_ = "data/daily_task.xml:" + std::to_string(awards->GetLineNum());
        // The n-th task of a day takes the n-th award.
        if (children(*awards, "i").size() < longest) report("daily tasks have fewer awards than the longest day");
        for (const auto* award : children(*awards, "i")) {
            if (award->Attribute("prop") &&
                std::ranges::find(kTaskProps, attribute(*award, "prop")) == std::end(kTaskProps)) {
                report("a daily task awards the unknown prop " + attribute(*award, "prop"));
            }
        }
    }
}

} // namespace pack
