#include "hud/ScoreBoard.h"
#include "hud/UnitUnlockLayer.h"
#include "ui/handbook/UnitType.h"

float ScoreBoard::getScore() const { return 0; }

UnitUnlockLayer* UnitUnlockLayer::create(const std::string&, const std::string&, UnitType) { return nullptr; }
