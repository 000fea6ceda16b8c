#include "arena/ArenaAdapter.h"
#include "arena/PvpUIAdapter.h"

void PvpUIAdapter::uploadedDefense() {}
void ArenaAdapter::useArenaSkill(bool) {}
