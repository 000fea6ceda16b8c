#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "arena/PvpModeMgr.h"
#include "arena/PvpReportMgr.h"
#include "arena/PvpSkillMgr.h"
#include "arena/PvpUIAdapter.h"

std::vector<std::string> PvpModeMgr::getBattledHero() const { return {}; }
void PvpReportMgr::init() {}
void PvpSkillMgr::init() {}
void PvpModeMgr::init() {}
void PvpUIAdapter::uploadedDefense() {}
void ArenaMgr::loadMyDefense() {}
void ArenaMgr::saveDefenseTowers() {}
void ArenaMgr::saveHeroes() {}
void ArenaMgr::saveTalent() {}
void ArenaMgr::submitDefense(std::function<void(bool)>) {}
void ArenaMgr::setSubmitDefenseCallback(std::function<void(bool)>) {}
void ArenaMgr::calculateMyForceValue() {}
void ArenaMgr::calculateEnemyForceValue() {}
int ArenaMgr::getForceValue() const { return 0; }
int ArenaMgr::getEnemyForceValue() const { return 0; }
std::string ArenaMgr::getEnemyName() const { return {}; }
int ArenaAdapter::getArenaInitWoodByLevel() { return 0; }
int ArenaAdapter::getTowerCost(const std::string&, int, const std::map<std::string, int>&) { return 0; }
std::string ArenaAdapter::getArenaSkill() { return {}; }
std::string ArenaAdapter::getArenaSkillPicInBattle(const std::string&) { return {}; }
void ArenaAdapter::useArenaSkill(bool) {}
