#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "arena/PvpModeMgr.h"
#include "arena/PvpReportMgr.h"
#include "arena/PvpSkillMgr.h"

std::vector<std::string> PvpModeMgr::getBattledHero() const { return {}; }
void PvpReportMgr::init() {}
void PvpSkillMgr::init() {}
void PvpModeMgr::init() {}
void ArenaMgr::loadMyDefense() {}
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
