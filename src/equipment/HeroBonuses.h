#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/ProtoTables.h"

struct HeroProto;
struct SkillInfo;

/// The steps that talents and equipment share in raising hero prototypes.
namespace HeroBonuses {

/// The prototypes of all main heroes; nothing when the table lacks any of them.
std::optional<std::vector<HeroProto*>> mainHeroesOf(RoleProtoTable& table);
/// Switches the hero's first skill of that name on and returns it; null when there is none.
SkillInfo* switchOn(HeroProto& hero, const std::string& skill);

} // namespace HeroBonuses
