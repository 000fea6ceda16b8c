#include "arena/PvpModeMgr.h"
#include "arena/PvpReportMgr.h"
#include "arena/PvpSkillMgr.h"

std::vector<std::string> PvpModeMgr::getBattledHero() const { return {}; }
void PvpReportMgr::init() {}
void PvpSkillMgr::init() {}
void PvpModeMgr::init() {}
