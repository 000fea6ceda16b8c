#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"

std::string WorldBossModeMgr::getBoardDes(int) const { return {}; }
std::string WorldBossModeMgr::getBoardInfo(const std::string&) const { return {}; }
long WorldBossModeMgr::getTotalScore() const { return 0; }
void WorldBossModeMgr::setTotalScore(long) {}
void WorldBossModeMgr::init() {}
void WDBossMgr::matchBegin() {}
void WDBossMgr::matchEnd() {}
bool WDBossMgr::isWin() const { return false; }
bool WDBossMgr::getIsTimeout() const { return false; }
int WDBossMgr::getWDBossId() const { return kNoUnit; }
void WDBoss::onProduceEnemy(EnemyInfo&) {}
float WDBossMgr::getTotalDamage() const { return 0; }
