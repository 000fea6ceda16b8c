#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Singleton.h"
#include "skills/SkillInfo.h"

class Skill;
class Unit;

/// Makes skills by the names that unit definitions give them.
class SkillFactory : public Singleton<SkillFactory> {
public:
    SkillFactory() { init(); }

    /// A skill that belongs to no unit yet and lives to the end of the frame unless one takes it; null for an unknown
    /// name.
    Skill* createSkill(const SkillInfo& info, int level) const;
    /// Gives the unit every listed skill at that level. Unknown names are logged and skipped.
    void initUnitSkills(Unit* unit, const std::vector<SkillInfo>& infos, int level) const;
    /// Every name the factory knows, sorted.
    std::vector<std::string> getNames() const;

private:
    using Creator = Skill* (*)();

    void init();

    std::unordered_map<std::string, Creator> creators_;
};
