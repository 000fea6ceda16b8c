/*
 * Gives two BattleScene methods empty bodies, so calling them does nothing.
 */
#include "battle/BattleScene.h"

void BattleScene::startFirstPlayAnimation() {}
void BattleScene::stepIntroCamera() {}
