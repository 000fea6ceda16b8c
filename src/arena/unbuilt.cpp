#include "arena/PvpModeMgr.h"

std::vector<std::string> PvpModeMgr::getBattledHero() const { return {}; }
