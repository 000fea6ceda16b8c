// The checker's part that holds the towers to the units that they field.
#include "Checker.h"

#include <cstdlib>

namespace pack {

void Checker::checkRoster() {
    const auto towers = assets_.tables.find("data/towers.xml");
    const auto heroes = assets_.tables.find("data/heroes.xml");
    if (towers == assets_.tables.end() || heroes == assets_.tables.end()) return;
    std::map<std::string, const Element*> units;
    for (const auto* unit : children(*heroes->second->RootElement(), "h")) units[attribute(*unit, "name")] = unit;
    // Enemies and heroes are made from one table of prototypes, where a namesake replaces the other.
    if (const auto enemies = assets_.tables.find("data/enemies.xml"); enemies != assets_.tables.end()) {
        for (const auto* enemy : children(*enemies->second->RootElement(), "e")) {
            place_ = "data/enemies.xml:" + std::to_string(enemy->GetLineNum());
            if (units.contains(attribute(*enemy, "name")))
                report("enemy " + attribute(*enemy, "name") + " is also a hero");
        }
    }

    for (const auto* tower : children(*towers->second->RootElement(), "t")) {
        const std::string name = attribute(*tower, "name");
        place_ = "data/towers.xml:" + std::to_string(tower->GetLineNum());
        const auto levels = children(*tower, "i");
        // Upgrades are restored once and the art is chosen by "level 1 or not": a kind goes on by evolution.
        if (levels.size() > 2) report("tower " + name + " has more than two levels");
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

} // namespace pack
