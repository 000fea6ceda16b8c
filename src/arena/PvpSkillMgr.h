#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/QVValue.h"
#include "framework/Singleton.h"

namespace xml {
class Element;
}

/// One arena skill, with the level that the player has raised it to. Levels count from 1.
struct PvpSkillItem {
    void parse(const xml::Element& element);

    /// Each is 0 where the skill has no such level.
    float getValue(int atLevel) const;
    float getValue() const { return getValue(level); }
    float getNextValue() const { return getValue(level + 1); }
    /// The blue crystals that the next level costs.
    int getPrice() const;
    bool isMaxLevel() const { return level >= std::ssize(values); }
    /// A level that is negative or above the highest is refused.
    void setLevel(int newLevel);

    std::string name;
    std::string des;
    std::string icon;
    std::string title;
    QVValue<int> level{1};
    QVValue<int> lock; ///< the arena level that it needs
    std::vector<QVValue<float>> values;
    std::vector<QVValue<int>> prices;
};

/// The arena skills, their levels, and the one that the player takes into fights.
class PvpSkillMgr : public Singleton<PvpSkillMgr> {
public:
    /// Reads the catalogue and the saved state.
    void init();
    /// Does not flush. No other change is saved by itself.
    void save() const;

    /// Null for an unknown name.
    PvpSkillItem* getSkill(const std::string& name);
    void setSkillLevel(const std::string& name, int level);
    /// In the order in which they are listed.
    const std::vector<std::string>& getSkillNames() const { return skillNames_; }
    /// Empty for none.
    const std::string& getSelectedSkill() const { return selectedSkill_; }
    void setSelectedSkill(std::string name) { selectedSkill_ = std::move(name); }

private:
    std::map<std::string, PvpSkillItem> skills_;
    std::vector<std::string> skillNames_;
    std::string selectedSkill_;
};
