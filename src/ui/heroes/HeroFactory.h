#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Singleton.h"

class TalentItem;

/// The skill trees of the main heroes: four skills each, bound to the talents that carry their levels and prices.
class HeroFactory : public Singleton<HeroFactory> {
public:
    /// By skill name. The items belong to `TalentModel`; a skill that it lacks is listed with a null item.
    using SkillTable = std::map<std::string, TalentItem*>;

    /// The skill names of every main hero, in the order in which screens list them.
    static const std::map<std::string, std::vector<std::string>>& getSkillNames();

    /// Call after `TalentModel::init`, and again whenever that has run.
    void load();

    const SkillTable& produceHeroSkills(const std::string& hero) const;
    TalentItem* produceSkill(const std::string& hero, const std::string& skill) const;
    int getHeroSkillLevel(const std::string& hero, const std::string& skill) const;
    /// A negative level means the next one. The maximum level and the price are the caller's to check.
    void upgradeSkill(const std::string& hero, const std::string& skill, int level = -1);

private:
    static void createMap(SkillTable& table, const std::string& skill);
    TalentItem* findSkill(const std::string& hero, const std::string& skill) const;

    std::map<std::string, SkillTable> heroes_;
};
