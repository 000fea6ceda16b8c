/*
 * Looks up the main heroes' prototypes in a role table and switches single skills on, handing out
 * pointers into the existing records rather than copies.
 */
#include "equipment/HeroBonuses.h"

#include <algorithm>

#include "battle/UnitFactory.h"
#include "skills/SkillInfo.h"
#include "units/heroes/HeroProto.h"

namespace HeroBonuses {

std::optional<std::vector<HeroProto*>> mainHeroesOf(RoleProtoTable& table) {
    std::vector<HeroProto*> heroes;
    for (const auto& name : UnitFactory::getInstance()->getMainHeroNames()) {
        auto* hero = table.contains(name) ? dynamic_cast<HeroProto*>(table.at(name).get()) : nullptr;
        // One name that is absent or is not a HeroProto voids the whole result, so a caller never
        // works on a partial list.
        if (!hero) return std::nullopt;
        heroes.push_back(hero);
    }
    return heroes;
}

SkillInfo* switchOn(HeroProto& hero, const std::string& skill) {
    const auto found = std::ranges::find(hero.skillInfos, skill, &SkillInfo::name);
    if (found == hero.skillInfos.end()) return nullptr;
    found->enabled = true;
    return &*found;
}

} // namespace HeroBonuses
