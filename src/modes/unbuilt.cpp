#include "modes/EndlessModeMgr.h"
#include "modes/EndlessRankMgr.h"
#include "modes/EndlessWaveGenerator.h"
#include "modes/TaskModeMgr.h"

std::string EndlessModeMgr::getHeroBoardStatus(int, int) const { return "open"; }

bool EndlessRankMgr::isNewRecord(int, int, int) const { return false; }
void TaskModeMgr::init() {}
void EndlessModeMgr::init() {}
std::vector<WaveInfo> EndlessWaveGenerator::generateWaves(const GenerateWavesInfo&, int, int, const MapInfo&, int&,
                                                          int) {
    return {};
}
