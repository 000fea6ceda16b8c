#pragma once

#include <map>
#include <string>

#include "equipment/TalentItem.h"
#include "framework/Singleton.h"

/// The three trees of everything that the player can learn: tower talents, spell talents and hero skills.
class TalentModel : public Singleton<TalentModel> {
public:
    /// By name. Items stay in place until the next `init`.
    using Tree = std::map<std::string, TalentItem>;

    /// Reads the trees and their stored levels.
    void init();

    Tree& getTowerTalents() { return tower_; }
    Tree& getSkillTalents() { return skill_; }
    Tree& getHeroTalents() { return hero_; }

    /// Null when no tree has the name.
    TalentItem* produceTalent(const std::string& name);
    /// Raises a talent by one level, unchecked, and saves it.
    void upgradeTalent(const std::string& name);
    int getTalentLevel(const std::string& name);
    /// Whether a tower or spell talent's parents have reached their required levels.
    bool isUnlock(const std::string& name) const;

    /// Whether no tower or spell talent is left to buy.
    bool isTalentFinishedAll() const;
    bool isHeroSkillFinishedAll() const;

private:
    static Tree parse(const xml::Element& element, const std::string& type);

    Tree tower_;
    Tree skill_;
    Tree hero_;
};

/// The screens' way to raise a talent by name.
class TalentController {
public:
    TalentController() = delete;

    static void upgradeTalent(const std::string& name) { TalentModel::getInstance()->upgradeTalent(name); }
};
