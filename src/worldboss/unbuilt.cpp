#include "worldboss/WorldBossModeMgr.h"

std::string WorldBossModeMgr::getBoardDes(int) const { return {}; }
std::string WorldBossModeMgr::getBoardInfo(const std::string&) const { return {}; }
long WorldBossModeMgr::getTotalScore() const { return 0; }
void WorldBossModeMgr::setTotalScore(long) {}
void WorldBossModeMgr::init() {}
