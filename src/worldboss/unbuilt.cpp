#include "worldboss/screens/WorldBossMapLayer.h"
#include "worldboss/WDBoss.h"

void WDBoss::onProduceEnemy(EnemyInfo&) {}
WDBossParts WDBoss::getHPsLeft() const { return {}; }
void WDBoss::setHPsLeft(const WDBossParts&) {}
WorldBossMapLayer* WorldBossMapLayer::create() { return nullptr; }
