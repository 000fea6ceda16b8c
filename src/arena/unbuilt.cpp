/*
 * Gives three arena functions trivial bodies; the map layer's create() returns null.
 */
#include "arena/screens/PvpMapLayer.h"
#include "arena/ArenaAdapter.h"
#include "arena/PvpUIAdapter.h"

void PvpUIAdapter::uploadedDefense() {}
void ArenaAdapter::useArenaSkill(bool) {}
PvpMapLayer* PvpMapLayer::create() { return nullptr; }
